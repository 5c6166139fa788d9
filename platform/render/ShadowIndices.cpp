/*
 * Builds coarser index lists for a skinned mesh without touching its vertices: each vertex is
 * mapped to the first one in its cell, and the triangles are rewritten through that map. The
 * results still point into the mesh's own vertices, so one vertex buffer can serve each detail.
 */
#include "platform/render/ShadowIndices.h"

#include <cmath>
#include <glm/common.hpp>
#include <unordered_map>

namespace {

struct CellKey {
    glm::ivec3 cell;
    glm::ivec2 bones;
    int paint;

    bool operator==(const CellKey&) const = default;
};

struct CellKeyHash {
    std::size_t operator()(const CellKey& key) const {
        std::size_t hash = 0;
        for (const int part :
             {key.cell.x, key.cell.y, key.cell.z, key.bones.x, key.bones.y, key.paint})
            hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(part));
        return hash;
    }
};

}  // namespace

std::vector<std::uint32_t> shadowIndices(const SkinnedMesh& mesh, float cell, bool byPaint) {
    std::unordered_map<CellKey, std::uint32_t, CellKeyHash> firstIn;
    std::vector<std::uint32_t> merged(mesh.vertices.size());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const SkinnedVertex& vertex = mesh.vertices[v];
        // Rounding down, where a cast would round towards zero, keeps the cells on both sides of
        // zero apart: with cells of 0.05, 0.12 falls in cell 2 and -0.01 in cell -1.
        const CellKey key{glm::ivec3(glm::floor(vertex.position / cell)),
                          glm::ivec2(glm::round(vertex.bones)),
                          byPaint ? static_cast<int>(std::lround(vertex.paint)) : 0};
        // try_emplace leaves a key that is already there as it was, so the lowest vertex number
        // wins.
        merged[v] = firstIn.try_emplace(key, static_cast<std::uint32_t>(v)).first->second;
    }
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = merged[mesh.indices[i]];
        const std::uint32_t b = merged[mesh.indices[i + 1]];
        const std::uint32_t c = merged[mesh.indices[i + 2]];
        // With two corners merged, the triangle has no area left.
        if (a == b || b == c || c == a) continue;
        indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

std::vector<std::uint32_t> figureIndices(const SkinnedMesh& mesh, FigureDetail detail) {
    switch (detail) {
        case FigureDetail::Coarsest:
            // Seen, not flattened: each paint keeps its own vertices, so no colour spreads
            // over its neighbours' (the eyes' white over the face).
            return shadowIndices(mesh, kFigureCoarsestCell, true);
        case FigureDetail::Coarse:
            return shadowIndices(mesh, kFigureShadowCell);
        case FigureDetail::Whole:
            break;
    }
    return mesh.indices;
}
