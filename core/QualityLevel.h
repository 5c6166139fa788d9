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
    // Whether the sky is drawn as its gradient with the sun's glow; without, the picture starts
    // as the horizon's colour.
    bool sky;

    bool operator==(const QualityLevel&) const = default;
};

// From cheapest (0) to finest (6), each costing no more than the one above it. On a software
// renderer a scene drawn smaller pays a pass over the whole window to be stretched onto it,
// which costs about what the pixels it leaves out would: only the lowest level is drawn
// smaller, at half the size. The others save by what they leave out: the sky's gradient (a pass
// over every pixel the scene leaves empty), then the shadows (every caster drawn again).
// Anti-aliasing is left to the finest levels: a software renderer pays for every sample.
// Screens (canvases) are drawn at the window's size at every level.
inline constexpr std::array<QualityLevel, 7> kQualityLevels{{
    {"Lowest", 0.5f, false, 1, false},
    {"Low", 1.0f, false, 1, false},
    {"Reduced", 1.0f, false, 1, true},
    {"Standard", 1.0f, true, 1, false},
    {"Medium", 1.0f, true, 1, true},
    {"Fine", 1.0f, true, 2, true},
    {"High", 1.0f, true, 4, true},
}};
