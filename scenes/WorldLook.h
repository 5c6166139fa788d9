#pragma once

// How a world looks: its ground, the colours of its walls and buildings, the light, its sky and
// haze, and which landmark stands on its skyline. One per world, in world order; scenery is
// built from it.

#include <array>
#include <vector>

#include "core/SkyLook.h"
#include "core/Texture.h"
#include "core/ui/Colour.h"

enum class Landmark {
    DomeAndObelisk,
    OnionDomes,
    StepPyramid,
    MountainStatue,
    Obelisk,
    Mosque,
    Pagoda
};

// What stands along the arena's edges outside it.
enum class Greenery { Trees, Pines, Palms, Cacti, Cypresses, Bamboo };

struct WorldLook {
    // Inside the arena: the level picks one of the first two (the last is never drawn).
    std::vector<Texture> floors;
    // The ground beyond the arena's edges.
    Colour surround;
    Colour edge;
    Colour walls;
    // The skyline's buildings take these in turn.
    std::array<Colour, 3> buildings;
    Colour roofs;
    bool pitchedRoofs;
    Landmark landmark;
    Colour landmarkColour;
    Colour accent;
    Greenery greenery;
    Colour leaves;
    Colour sunlight;
    SkyLook sky;
};

// The look of world `world` (0 to 6); any other index looks like the first.
[[nodiscard]] const WorldLook& worldLook(std::size_t world);
