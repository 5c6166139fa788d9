#pragma once

// How a surface looks: a colour, and a texture over it when one is set. Objects that share a
// material (the pieces of a stage) change together when it changes.

#include <memory>
#include <optional>
#include <utility>

#include "core/Texture.h"
#include "core/ui/Colour.h"

struct Material {
    Colour colour = Colour::white();
    std::optional<Texture> mainTexture;
};

// A material of its own: one colour, with a texture over it when one is given.
inline std::shared_ptr<Material> paint(Colour colour,
                                       std::optional<Texture> texture = std::nullopt) {
    auto material = std::make_shared<Material>();
    material->colour = colour;
    material->mainTexture = std::move(texture);
    return material;
}
