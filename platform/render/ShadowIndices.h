#pragma once

// A skinned mesh's triangles as its shadow needs them: the vertices that share a cell of a
// grid `cell` metres wide and follow the same two bones are merged into the first of them, and
// the triangles that collapse are left out. A shadow on the ground shows the figure's outline,
// not its eyes, and each triangle a software renderer sets up costs it as much as a few hundred
// pixels. The merged triangles keep their winding.

#include <cstdint>
#include <vector>

#include "core/QualityLevel.h"
#include "core/SkinnedMesh.h"

// The cell figures' shadows are drawn with: a few pixels of a shadow where the game shows
// figures, where no one tells the outline from the whole mesh's.
inline constexpr float kFigureShadowCell = 0.05f;

// With `byPaint`, only vertices of the same paint are merged.
[[nodiscard]] std::vector<std::uint32_t> shadowIndices(const SkinnedMesh& mesh, float cell,
                                                       bool byPaint = false);
// The cell of the coarsest copy, for the lowest quality level: at half the window's size a
// figure is a few dozen pixels tall, and its outline is what shows.
inline constexpr float kFigureCoarsestCell = 0.08f;

// A figure's triangles in `detail`: its mesh's own, or those of a copy merged in cells of
// kFigureShadowCell or kFigureCoarsestCell.
[[nodiscard]] std::vector<std::uint32_t> figureIndices(const SkinnedMesh& mesh,
                                                       FigureDetail detail);
