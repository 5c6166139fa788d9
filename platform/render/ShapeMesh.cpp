#include "platform/render/ShapeMesh.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

ShapeMesh ShapeMesh::cube() {
    ShapeMesh mesh;
    const glm::vec3 normals[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                 {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const glm::vec3& normal : normals) {
        // Two axes across the face, ordered so that the face winds counter-clockwise outside.
        const glm::vec3 u = std::abs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(normal, u);
        const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        for (const auto& [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            mesh.vertices.push_back(
                {0.5f * (normal + static_cast<float>(a) * u + static_cast<float>(b) * v), normal});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    return mesh;
}

ShapeMesh ShapeMesh::capsule(int segments, int halfRings) {
    ShapeMesh mesh;
    // Rows from the top pole to the bottom one; the equator appears twice, once for each half.
    const int rows = 2 * halfRings + 2;
    for (int row = 0; row < rows; ++row) {
        const bool top = row <= halfRings;
        const int ring = top ? row : row - 1;
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) /
                            static_cast<float>(2 * halfRings);
        for (int column = 0; column <= segments; ++column) {
            const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(column) /
                                 static_cast<float>(segments);
            const glm::vec3 point{std::sin(polar) * std::cos(around), std::cos(polar),
                                  std::sin(polar) * std::sin(around)};
            mesh.vertices.push_back({point, point, top ? 1.0f : -1.0f});
        }
    }
    const int stride = segments + 1;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < segments; ++column) {
            const auto at = [&](int r, int c) {
                return static_cast<std::uint16_t>(r * stride + c);
            };
            const std::uint16_t quad[] = {at(row, column), at(row, column + 1),
                                          at(row + 1, column + 1), at(row + 1, column)};
            for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(quad[corner]);
        }
    }
    return mesh;
}
