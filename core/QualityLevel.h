#pragma once

// One entry of the engine's list of graphics quality levels: the render settings a window
// applies. Plain data; a headless run only records which level is chosen.

#include <array>
#include <string_view>

struct QualityLevel {
    std::string_view name;
    // Fraction of the window's size the scene is rendered at.
    float resolutionScale;
    // Edge of the shadow map in texels; 0 draws no shadows.
    int shadowMapSize;
    // Samples per pixel; 1 is no anti-aliasing.
    int antiAliasing;

    bool operator==(const QualityLevel&) const = default;
};

// From cheapest (0) to finest (6).
inline constexpr std::array<QualityLevel, 7> kQualityLevels{{
    {"Lowest", 0.5f, 0, 1},
    {"Low", 0.6f, 0, 1},
    {"Reduced", 0.75f, 512, 1},
    {"Standard", 0.85f, 1024, 2},
    {"Medium", 1.0f, 1024, 2},
    {"Fine", 1.0f, 2048, 4},
    {"High", 1.0f, 4096, 8},
}};
