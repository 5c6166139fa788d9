#pragma once

// How a surface looks: a colour, and a texture over it when one is set. Objects that share a
// material (the pieces of a stage) change together when it changes.

#include <optional>

#include "core/Texture.h"
#include "core/ui/Colour.h"

struct Material {
    Colour colour = Colour::white();
    std::optional<Texture> mainTexture;
};
