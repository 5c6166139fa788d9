#pragma once

// The two meshes every shape is drawn from, as vertex data. A cube of edge 1 serves boxes and
// planes; a sphere of radius 1 cut at its equator serves spheres and capsules: the vertex shader
// moves each half apart along y by its `side` (+1 top, -1 bottom, 0 on neither), which stretches
// the seam into the capsule's cylinder and keeps every normal exact.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    float side = 0.0f;
};

struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    [[nodiscard]] static ShapeMesh cube();
    [[nodiscard]] static ShapeMesh capsule(int segments = 20, int halfRings = 6);
};
