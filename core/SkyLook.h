#pragma once

// The air of a place: the sky's gradient from the horizon up, the haze that swallows what is
// far away, and the light the sky throws on everything. A value, so scenes can keep one per
// world and the draw list can carry it; the defaults are a clear midday sky.

#include "core/ui/Colour.h"

struct SkyLook {
    Colour zenith{0.25f, 0.48f, 0.85f, 1.0f};
    Colour horizon{0.74f, 0.84f, 0.94f, 1.0f};
    // What far things fade into; close to the horizon's colour, so the skyline melts into it.
    Colour haze{0.74f, 0.84f, 0.94f, 1.0f};
    // Metres from the camera: clear up to `hazeStart`, then thickening with the square of the
    // distance until it would be all haze at `hazeFull`, but never more than `hazeMost`.
    float hazeStart = 35.0f;
    float hazeFull = 115.0f;
    float hazeMost = 0.7f;
    // The light from above on a surface facing up, the sun's aside.
    Colour skyLight{0.42f, 0.46f, 0.55f, 1.0f};

    bool operator==(const SkyLook&) const = default;
};
