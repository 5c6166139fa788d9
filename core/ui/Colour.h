#pragma once

struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Colour&) const = default;

    static constexpr Colour white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Colour red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
};
