#pragma once

// A light at its object's position; effects fade it by lowering its intensity.

#include "core/Component.h"
#include "core/ui/Colour.h"

class Light final : public Component {
public:
    // Taken into the draw list.
    static constexpr bool kDrawn = true;

    float intensity = 1.0f;
    Colour colour = Colour::white();
    float range = 10.0f;
};
