#pragma once

// A texture made in code: a repeating pattern in two colours, kept as a small value so scenes
// can list, copy and compare textures. texturePixels (core/TexturePixels.h) paints it.

#include "core/ui/Colour.h"

enum class TexturePattern {
    Checker,  // squares of cellSize, alternating, primary at the top left
    Stripes,  // horizontal bands cellSize high, primary at the top
    Bricks,   // bricks cellSize high and twice as wide, every other row shifted half a brick;
              // one-pixel mortar lines in the secondary colour
    Tiles,    // square tiles of cellSize with one-pixel grout lines in the secondary colour
};

struct Texture {
    TexturePattern pattern = TexturePattern::Checker;
    Colour primary = Colour::white();
    Colour secondary = {0.0f, 0.0f, 0.0f, 1.0f};
    int size = 64;     // width and height in pixels
    int cellSize = 8;  // in pixels

    bool operator==(const Texture&) const = default;
};
