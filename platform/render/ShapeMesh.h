#pragma once

// The meshes every shape is drawn from, as vertex data. A cube of edge 1 serves boxes and
// planes; a cylinder, a cone and a wedge of the same cube's size serve theirs; a sphere of radius 1
// cut at its equator serves spheres and capsules: the vertex shader moves each half apart along y
// by its `side` (+1 top, -1 bottom, 0 on neither), which stretches the seam into the capsule's
// cylinder and keeps every normal exact. The round meshes have coarser copies, with fewer
// segments, for the lower quality levels and for what is small anyway.

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

enum class UnitMesh {
    Cube,
    Capsule,
    Cylinder,
    Cone,
    Wedge,
    CoarseCapsule,
    CoarseCylinder,
    CoarseCone
};

inline constexpr std::array kUnitMeshes{
    UnitMesh::Cube,  UnitMesh::Capsule,       UnitMesh::Cylinder,       UnitMesh::Cone,
    UnitMesh::Wedge, UnitMesh::CoarseCapsule, UnitMesh::CoarseCylinder, UnitMesh::CoarseCone};

// The coarser copy of a round mesh; the others have none and stay as they are.
[[nodiscard]] UnitMesh coarser(UnitMesh mesh);
// Whether the mesh is the ball capsules and spheres are drawn from, in either detail.
[[nodiscard]] bool isBall(UnitMesh mesh);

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
