#pragma once

#include <glm/vec4.hpp>

struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Colour&) const = default;

    static constexpr Colour white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Colour red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
};

// The colour darkened (`by` under 1) or lightened, its alpha kept.
[[nodiscard]] constexpr Colour shaded(Colour colour, float by) {
    return {colour.r * by, colour.g * by, colour.b * by, colour.a};
}

// The colour as the draw list and the painters carry it.
[[nodiscard]] constexpr glm::vec4 toVec4(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}
