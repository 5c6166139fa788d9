#pragma once

// Paints a code-made texture, for renderers and tests.

#include <cstdint>
#include <vector>

#include "core/Texture.h"
#include "core/ui/Colour.h"

// The colour at pixel (x, y), x to the right and y down from the top-left corner.
[[nodiscard]] Colour texelColour(const Texture& texture, int x, int y);

// size × size pixels, four bytes (red, green, blue, alpha) each, row by row from the top.
[[nodiscard]] std::vector<std::uint8_t> texturePixels(const Texture& texture);
