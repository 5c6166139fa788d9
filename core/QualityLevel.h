#pragma once

// One entry of the engine's list of graphics quality levels: the render settings a window
// applies. Plain data; a headless run only records which level is chosen.

#include <array>
#include <string_view>

struct QualityLevel {
    std::string_view name;
    // Fraction of the window's size the scene is rendered at.
    float resolutionScale;
    // Whether the sun casts shadows on the ground.
    bool shadows;
    // Samples per pixel; 1 is no anti-aliasing.
    int antiAliasing;

    bool operator==(const QualityLevel&) const = default;
};

// From cheapest (0) to finest (6), each costing no more than the one above it. A scene drawn
// smaller than the window pays one pass over the whole window to be stretched onto it, so the
// smaller sizes come only below the full size without shadows, and each is enough smaller to pay
// for that pass. Anti-aliasing is left to the finest levels: a software renderer pays for every
// sample. Screens (canvases) are drawn at the window's size at every level.
inline constexpr std::array<QualityLevel, 7> kQualityLevels{{
    {"Lowest", 0.5f, false, 1},
    {"Low", 0.6f, false, 1},
    {"Reduced", 0.75f, false, 1},
    {"Standard", 1.0f, false, 1},
    {"Medium", 1.0f, true, 1},
    {"Fine", 1.0f, true, 2},
    {"High", 1.0f, true, 4},
}};
