#pragma once

// The shipped content's levels of one world (the test's parameter, a world index), taken to
// their play phase with the gun and the countdown held back.

#include <gmock/gmock.h>

#include "core/Rigidbody.h"
#include "saved_state/WorldTable.h"
#include "scenes/GameContent.h"
#include "tests/shipped/PlayPhaseFixture.h"

class ShippedLevelFixture : public PlayPhaseFixture,
                            public testing::WithParamInterface<std::size_t> {
protected:
    ShippedLevelFixture() {
        GameContent shipped = GameContent::load(BULLET_GUARD_ASSETS_DIR, log);
        levels = shipped.worlds.worlds.at(GetParam()).levels.size();
        useBuildList(makeGameBuildList(std::make_shared<const GameContent>(std::move(shipped))));
    }

    // Past the cut scene, if the level has one, to its objective; then play, with nothing to
    // end it.
    void playLevel(std::size_t level) {
        enterLevel(static_cast<int>(GetParam()), static_cast<int>(level));
        untilObjective();
        for (int i = 0; i < 1200 && !shown("objDialoug"); ++i) frames(1);
        Shooting::sh(*engine)->delaytime = 1e6f;
        timer().time = 1e6f;
        press("displayTimerScript");
    }

    [[nodiscard]] std::string levelName(std::size_t level) const {
        return std::string(kWorlds[GetParam()].name) + " level " + std::to_string(level + 1);
    }

    GameObject& player() { return *model().CurrentPlayer; }
    // Back at its spawn, standing.
    void respawn(glm::vec3 spawn) {
        player().transform().setPosition(spawn);
        player().get<Rigidbody>()->setVelocity(glm::vec3(0.0f));
    }

    // The eight directions of the stick, 45° apart.
    static glm::vec2 direction(int eighth) {
        const float angle = static_cast<float>(eighth) * 0.25f * 3.14159265f;
        return {std::cos(angle), std::sin(angle)};
    }

    std::size_t levels = 0;
};

inline std::string worldName(const testing::TestParamInfo<std::size_t>& info) {
    return std::string(kWorlds[info.param].name);
}
