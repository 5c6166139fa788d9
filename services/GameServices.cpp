/*
 * Unpacks the game's services from `Services::game`; an empty or differently typed slot fails the
 * `require`.
 */
#include "services/GameServices.h"

#include <any>

#include "core/Require.h"
#include "core/Services.h"

const GameServices& gameServices(const Services& services) {
    const auto* game = std::any_cast<GameServices>(&services.game);
    require(game != nullptr, "the engine's services carry no game services");
    return *game;
}
