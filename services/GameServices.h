#pragma once

// The platform services only the game needs, which the engine carries for it without knowing
// them: the platform makes them and puts them into `Services::game`.

#include "services/ads/AdNetworks.h"

struct Services;

struct GameServices {
    AdNetworks ads;
};

// The game services that came with the engine's services; having none is a wiring mistake.
[[nodiscard]] const GameServices& gameServices(const Services& services);
