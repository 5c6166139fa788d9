/*
 * Builds a mesh from a large ball and a tiny one and checks the reduced triangle list that
 * shadowIndices makes over the mesh's own vertices. The balls are appended to one mesh, and a
 * triangle's winding is judged by the direction of its cross product. The list has to be shorter
 * while the outline stays within a cell of the original.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/render/ShadowIndices.h"

namespace {

constexpr float kCell = 0.05f;

// A ball of `radius` around `centre`, wound outwards, following bone 0.
void addBall(SkinnedMesh& mesh, glm::vec3 centre, float radius) {
    constexpr int kAround = 12;
    constexpr int kRows = 8;
    // Indices count from here, so a further ball does not refer to the vertices of an earlier one.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= kRows; ++row) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(row) / kRows;
        // The last column repeats the first at a full turn, so a row holds 13 vertices; the index
        // helper below uses the same stride.
        for (int column = 0; column <= kAround; ++column) {
            const float around =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(column) / kAround;
            const glm::vec3 out{std::sin(polar) * std::cos(around), std::cos(polar),
                                std::sin(polar) * std::sin(around)};
            mesh.vertices.push_back({centre + out * radius, out, {0.0f, 0.0f}, 1.0f, 0.0f});
        }
    }
    const auto at = [&](int row, int column) {
        return first + static_cast<std::uint32_t>(row * (kAround + 1) + column);
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kAround; ++column) {
            mesh.indices.insert(mesh.indices.end(),
                                {at(row, column), at(row, column + 1), at(row + 1, column + 1),
                                 at(row, column), at(row + 1, column + 1), at(row + 1, column)});
        }
    }
}

// Left unnormalised: its length is twice the triangle's area, so a sliver gives almost zero
// instead of a division by zero.
glm::vec3 facing(const SkinnedMesh& mesh, const std::uint32_t* triangle) {
    const glm::vec3 a = mesh.vertices[triangle[0]].position;
    const glm::vec3 b = mesh.vertices[triangle[1]].position;
    const glm::vec3 c = mesh.vertices[triangle[2]].position;
    return glm::cross(b - a, c - a);
}

}  // namespace

TEST(ShadowIndicesTest, KeepsTheOutlineAndItsWindingAndDropsWhatFitsInACell) {
    SkinnedMesh mesh;
    const glm::vec3 centre(0.0f, 1.0f, 0.0f);
    addBall(mesh, centre, 0.3f);
    // Taken before the eye is added: 8 rows of 12 quads, two triangles each, make 192.
    const std::size_t bodyTriangles = mesh.triangles();
    // An eye: all of it inside one cell.
    addBall(mesh, glm::vec3(kCell * 0.5f), 0.01f);

    const std::vector<std::uint32_t> indices = shadowIndices(mesh, kCell);
    ASSERT_EQ(indices.size() % 3, 0u);
    EXPECT_LT(indices.size() / 3, bodyTriangles) << "fewer triangles than the body alone";
    EXPECT_GT(indices.size() / 3, bodyTriangles / 4);
    glm::vec3 lowest(1e9f);
    glm::vec3 highest(-1e9f);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Stops the test before a bad index is used to read a vertex below.
        ASSERT_LT(std::max({indices[i], indices[i + 1], indices[i + 2]}), mesh.vertices.size());
        const glm::vec3 corner = mesh.vertices[indices[i]].position;
        EXPECT_GT(glm::length(corner - centre), 0.2f) << "a triangle of the eye is left";
        // The same side out as the triangles they stand for (or slivers of no area).
        EXPECT_GT(glm::dot(facing(mesh, &indices[i]), corner - centre), -1e-6f);
        for (std::size_t k = 0; k < 3; ++k) {
            lowest = glm::min(lowest, mesh.vertices[indices[i + k]].position);
            highest = glm::max(highest, mesh.vertices[indices[i + k]].position);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Each side may shift by at most one cell.
        EXPECT_NEAR(lowest[axis], centre[axis] - 0.3f, kCell) << "axis " << axis;
        EXPECT_NEAR(highest[axis], centre[axis] + 0.3f, kCell) << "axis " << axis;
    }
}
