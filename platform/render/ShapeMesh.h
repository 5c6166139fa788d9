#pragma once

// The meshes every shape is drawn from, as vertex data. A cube of edge 1 serves boxes and
// planes; a cylinder, a cone and a wedge of the same cube's size serve theirs; a sphere of radius 1
// cut at its equator serves spheres and capsules: the vertex shader moves each half apart along y
// by its `side` (+1 top, -1 bottom, 0 on neither), which stretches the seam into the capsule's
// cylinder and keeps every normal exact.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

enum class UnitMesh { Cube, Capsule, Cylinder, Cone, Wedge };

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
    // Fitting the cube of edge 1 centred on the origin, upright along y.
    [[nodiscard]] static ShapeMesh cylinder(int segments = 16);
    [[nodiscard]] static ShapeMesh cone(int segments = 16);
    // A prism: its ridge along x at the top, its floor the cube's bottom face.
    [[nodiscard]] static ShapeMesh wedge();
    [[nodiscard]] static ShapeMesh of(UnitMesh mesh);
};
