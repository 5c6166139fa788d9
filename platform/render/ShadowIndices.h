#pragma once

// A skinned mesh's triangles as its shadow needs them: the vertices that share a cell of a
// grid `cell` metres wide and follow the same two bones are merged into the first of them, and
// the triangles that collapse are left out. A shadow on the ground shows the figure's outline,
// not its eyes, and each triangle a software renderer sets up costs it as much as a few hundred
// pixels. The merged triangles keep their winding.

#include <cstdint>
#include <vector>

#include "core/SkinnedMesh.h"

// The cell figures' shadows are drawn with: a few pixels of a shadow where the game shows
// figures, where no one tells the outline from the whole mesh's.
inline constexpr float kFigureShadowCell = 0.05f;

[[nodiscard]] std::vector<std::uint32_t> shadowIndices(const SkinnedMesh& mesh, float cell);
// A figure's triangles: its mesh's own when `whole`, else its coarser copy's (kFigureShadowCell).
[[nodiscard]] std::vector<std::uint32_t> figureIndices(const SkinnedMesh& mesh, bool whole);
