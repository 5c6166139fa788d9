/*
 * Both kinds of piece append their vertices to one shared mesh, then pass the index of the first
 * new one to addQuads, which cuts the grid into triangles and leaves the winding of each to
 * addTriangle. The vertices must be in the mesh before that call, because addTriangle reads their
 * positions and normals back. A grid row holds kAround + 1 vertices, the last in the same place as
 * the first, so a row closes without its indices wrapping round.
 */
#include "core/SkinnedMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

namespace {

constexpr int kAround = 12;
constexpr int kEllipsoidRows = 8;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

float boneIndex(Bone bone) { return static_cast<float>(index(bone)); }
float paintIndex(Paint paint) { return static_cast<float>(static_cast<int>(paint)); }

}  // namespace

void SkinnedMeshBuilder::ellipsoid(glm::vec3 centre, glm::vec3 radii, Bone bone, Paint paint) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int row = 0; row <= kEllipsoidRows; ++row) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(row) / kEllipsoidRows;
        for (int column = 0; column <= kAround; ++column) {
            const float around = kTau * static_cast<float>(column) / kAround;
            const glm::vec3 unit{std::sin(polar) * std::cos(around), std::cos(polar),
                                 std::sin(polar) * std::sin(around)};
            // The normal divides by the radii where the position multiplies, which keeps it square
            // to the surface when the radii differ; each radius must therefore be above zero. Both
            // bone slots name the same bone, so the full weight of 1 makes the piece rigid.
            mesh_.vertices.push_back({centre + unit * radii,
                                      glm::normalize(unit / radii),
                                      {boneIndex(bone), boneIndex(bone)},
                                      1.0f,
                                      paintIndex(paint)});
        }
    }
    addQuads(first, kEllipsoidRows, kAround);
}

void SkinnedMeshBuilder::tube(std::span<const Ring> rings, glm::vec3 side, float blend) {
    std::vector<std::vector<SkinnedVertex>> rows(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        // An end ring stands in for its missing neighbour, so its direction comes from one
        // segment; a middle ring takes the line between its two neighbours. Those two points must
        // differ, or there is no direction to normalise.
        const glm::vec3 before = rings[i == 0 ? 0 : i - 1].at;
        const glm::vec3 after = rings[std::min(i + 1, rings.size() - 1)].at;
        const glm::vec3 along = glm::normalize(after - before);
        // Taking out the part of `side` that runs along the tube leaves the square part; a `side`
        // parallel to the tube would leave nothing.
        const glm::vec3 across = glm::normalize(side - along * glm::dot(side, along));
        const glm::vec3 deep = glm::cross(along, across);
        // Near a joint, where the rings' bone changes, a ring shares itself with the bone on
        // the joint's other side: half and half at the joint, all its own `blend` away.
        Bone other = ring.bone;
        float weight = 1.0f;
        for (std::size_t joint = 1; joint < rings.size(); ++joint) {
            if (rings[joint].bone == rings[joint - 1].bone) continue;
            const float distance = glm::length(ring.at - rings[joint].at);
            // The lowest weight wins, so the nearest joint decides. With a blend of 0.1, a ring
            // 0.05 away gets 0.5 + 0.25 = 0.75. A blend of 0 skips every joint here, before the
            // division.
            if (distance >= blend || 0.5f + 0.5f * distance / blend >= weight) continue;
            // Rings before the joint lean on the bone after it; the joint's own ring and those
            // past it lean on the bone before it.
            other = i < joint ? rings[joint].bone : rings[joint - 1].bone;
            weight = 0.5f + 0.5f * distance / blend;
        }
        for (int column = 0; column <= kAround; ++column) {
            const float angle = kTau * static_cast<float>(column) / kAround;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            const glm::vec3 offset = across * (c * ring.across) + deep * (s * ring.deep);
            const glm::vec3 normal =
                glm::normalize(across * (c / ring.across) + deep * (s / ring.deep));
            rows[i].push_back(
                {ring.at + offset, normal, {boneIndex(ring.bone), boneIndex(other)}, weight, 0.0f});
        }
    }
    // Each band between two rings has vertices of its own, all in the first ring's paint, so
    // a sleeve or a shoe ends at a ring.
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const std::size_t row : {band, band + 1}) {
            // Copied, not referenced: an inner ring is used by two bands and may take a different
            // paint in each.
            for (SkinnedVertex vertex : rows[row]) {
                vertex.paint = paintIndex(rings[band].paint);
                mesh_.vertices.push_back(vertex);
            }
        }
        addQuads(first, 1, kAround);
    }
}

void SkinnedMeshBuilder::addQuads(std::uint32_t first, int rows, int columns) {
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 12 columns the stride is 13: from first 0, row 1, column 2 gives a = 15, and
            // the quad becomes 15, 16, 29 and 15, 29, 28.
            const std::uint32_t a = first + static_cast<std::uint32_t>(row) * stride +
                                    static_cast<std::uint32_t>(column);
            addTriangle(a, a + 1, a + stride + 1);
            addTriangle(a, a + stride + 1, a + stride);
        }
    }
}

void SkinnedMeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const SkinnedVertex& va = mesh_.vertices[a];
    const SkinnedVertex& vb = mesh_.vertices[b];
    const SkinnedVertex& vc = mesh_.vertices[c];
    const glm::vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
    // A pole's triangles have no area: nothing to draw.
    if (glm::dot(facing, facing) < 1e-14f) return;
    // The corners' summed normals say which way is out; if the triangle faces the other way,
    // swapping b and c turns it round, so callers need not care about order.
    const bool outwards = glm::dot(facing, va.normal + vb.normal + vc.normal) > 0.0f;
    for (const std::uint32_t corner : outwards ? std::array{a, b, c} : std::array{a, c, b})
        mesh_.indices.push_back(corner);
}
