#pragma once

// A light at its object's position; effects fade it by lowering its intensity.

#include "core/Component.h"
#include "core/ui/Colour.h"

class Light final : public Component {
public:
    float intensity = 1.0f;
    Colour colour = Colour::white();
    float range = 10.0f;
};
