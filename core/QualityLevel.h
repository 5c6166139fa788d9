#pragma once

// One entry of the engine's list of graphics quality levels: the render settings a window
// applies. Plain data; a headless run only records which level is chosen.

#include <array>
#include <string_view>

// How much of a figure's mesh is drawn: a coarse copy with about an eighth of its triangles, the
// copy with about a quarter its shadow is drawn from (the outline and the paints, without the
// face's detail), or all of it. In that order: each finer than the one before.
enum class FigureDetail { Coarsest, Coarse, Whole };

// The detail a figure is drawn in at a level that asks for `wanted`: one that looks small on the
// screen is drawn no finer than its coarse copy.
[[nodiscard]] constexpr FigureDetail seenDetail(FigureDetail wanted, bool small) {
    return small && wanted == FigureDetail::Whole ? FigureDetail::Coarse : wanted;
}

struct QualityLevel {
    std::string_view name;
    // Fraction of the window's size the scene is rendered at.
    float resolutionScale;
    // Whether the sun casts shadows on the ground.
    bool shadows;
    // Samples per pixel asked for; 1 is no anti-aliasing.
    int antiAliasing;
    // Whether the sky is drawn as its gradient with the sun's glow; without, the picture starts
    // as the horizon's colour.
    bool sky;
    FigureDetail figures;
    // Whether round shapes (balls, capsules, cylinders, cones) have all their segments; without,
    // about a third of them. Those that look small are drawn coarse at every level.
    bool detailedScenery;
    FigureDetail figureShadows;
    // Whether round shapes' shadows have all their segments: a shadow shows only an outline, so
    // only the finest level pays for them.
    bool detailedSceneryShadows;

    bool operator==(const QualityLevel&) const = default;
};

// From cheapest (0) to finest (6), each drawing all that the one below it draws and more, so
// that each costs more than the one below on any renderer. Triangles cost a software renderer
// about as much as pixels, and it sets them up on one thread: the lowest level draws the
// coarsest meshes at a third of the size (stretching it onto the window costs a pass over it);
// the next ones draw at full size with coarse figures, add the figures' whole meshes with the
// sky's gradient (a pass over the pixels the scene leaves empty above the horizon, none when the
// camera looks down), the shadows (every caster drawn again, coarsest), the
// round shapes' whole meshes, then anti-aliasing with finer figures' shadows. A software renderer
// may give 4 samples where 2 are asked for: the finest level also draws every shadow from whole
// meshes. Screens (canvases) are drawn at the window's size at every level.
inline constexpr std::array<QualityLevel, 7> kQualityLevels{{
    // name, scale, shadows, samples, sky, figures, detailed scenery, figures' shadows,
    // detailed scenery's shadows
    {"Lowest", 1.0f / 3.0f, false, 1, false, FigureDetail::Coarsest, false, FigureDetail::Coarsest,
     false},
    {"Low", 1.0f, false, 1, false, FigureDetail::Coarse, false, FigureDetail::Coarsest, false},
    {"Reduced", 1.0f, false, 1, true, FigureDetail::Whole, false, FigureDetail::Coarsest, false},
    {"Standard", 1.0f, true, 1, true, FigureDetail::Whole, false, FigureDetail::Coarsest, false},
    {"Medium", 1.0f, true, 1, true, FigureDetail::Whole, true, FigureDetail::Coarsest, false},
    {"Fine", 1.0f, true, 2, true, FigureDetail::Whole, true, FigureDetail::Coarse, false},
    {"High", 1.0f, true, 4, true, FigureDetail::Whole, true, FigureDetail::Whole, true},
}};
