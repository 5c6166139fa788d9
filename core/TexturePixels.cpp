/*
 * texturePixels walks the square row by row, asks texelColour for each pixel and turns its
 * channels into bytes. texelColour chooses between the two colours by where the pixel falls in the
 * grid of cells.
 */
#include "core/TexturePixels.h"

#include <algorithm>
#include <cmath>

namespace {

bool isPrimary(TexturePattern pattern, int x, int y, int cell) {
    const int column = x / cell;
    const int row = y / cell;
    switch (pattern) {
        case TexturePattern::Checker:
            return (column + row) % 2 == 0;
        case TexturePattern::Stripes:
            return row % 2 == 0;
        case TexturePattern::Bricks: {
            // With a cell of 8, the upright mortar falls at x = 0, 16 and so on in even rows, and
            // at x = 8, 24 in odd ones.
            const int shift = row % 2 == 0 ? 0 : cell;
            return y % cell != 0 && (x + shift) % (2 * cell) != 0;
        }
        case TexturePattern::Tiles:
            return x % cell != 0 && y % cell != 0;
    }
    return true;
}

std::uint8_t toByte(float channel) {
    // Clamped first, as a value past 255 would wrap in the cast; 0.5 becomes 127.5 and rounds to
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Colour texelColour(const Texture& texture, int x, int y) {
    // A cell below one pixel would divide by zero; one pixel is the finest pattern there is.
    const int cell = std::max(1, texture.cellSize);
    return isPrimary(texture.pattern, x, y, cell) ? texture.primary : texture.secondary;
}

std::vector<std::uint8_t> texturePixels(const Texture& texture) {
    // A negative size counts as 0 and gives an empty result.
    const int size = std::max(0, texture.size);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Colour colour = texelColour(texture, x, y);
            for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
                pixels.push_back(toByte(channel));
            }
        }
    }
    return pixels;
}
