/*
 * Builds the unit meshes that shapes are drawn from, as vertices with normals and 16-bit triangle
 * indices. of() picks the builder and its detail; cylinders and cones are put together from a side
 * and caps, wedges from flat faces, each part added after what the mesh holds already. Places are
 * repeated where normals differ, which keeps edges sharp. Balls have radius 1 while the other
 * meshes fit a cube of edge 1 around the origin, and whoever works out sizes from an instance's
 * scale has to allow for that.
 */
#include "platform/render/ShapeMesh.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <initializer_list>
#include <numbers>

ShapeMesh ShapeMesh::cube() {
    ShapeMesh mesh;
    const glm::vec3 normals[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                 {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const glm::vec3& normal : normals) {
        // Two axes across the face, ordered so that the face winds counter-clockwise outside.
        const glm::vec3 u = std::abs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // u cross v gives the normal back, so corners that run along u and then v wind the same
        // way on all six faces.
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

// The mesh is a plain ball until it is drawn: each vertex carries 1 or -1 for its half, and the
// shape vertex shader moves it along y by that times the scale's w, which opens the doubled
// equator into the straight side. The (segments + 1) * (2 * halfRings + 2) vertices have to fit
// 16-bit indices.
ShapeMesh ShapeMesh::capsule(int segments, int halfRings) {
    ShapeMesh mesh;
    // Rows from the top pole to the bottom one; the equator appears twice, once for each half.
    const int rows = 2 * halfRings + 2;
    for (int row = 0; row < rows; ++row) {
        const bool top = row <= halfRings;
        // With 3 rings a half, rows 3 and 4 are both ring 3, at 90 degrees, one for each half.
        const int ring = top ? row : row - 1;
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) /
                            static_cast<float>(2 * halfRings);
        // The last column repeats the first one's place, so the indices need no wrapping at the
        // seam.
        for (int column = 0; column <= segments; ++column) {
            const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(column) /
                                 static_cast<float>(segments);
            const glm::vec3 point{std::sin(polar) * std::cos(around), std::cos(polar),
                                  std::sin(polar) * std::sin(around)};
            // On a ball of radius 1 around the origin, a point is its own normal.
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

namespace {

// One flat face: its corners in order (counter-clockwise seen from outside), one normal.
void addFace(ShapeMesh& mesh, std::initializer_list<glm::vec3> corners) {
    const glm::vec3* at = corners.begin();
    // The first three corners must not lie on one line, or there is no normal to find. The fan
    // below also needs the face to be flat and convex.
    const glm::vec3 normal = glm::normalize(glm::cross(at[1] - at[0], at[2] - at[0]));
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (const glm::vec3& corner : corners) mesh.vertices.push_back({corner, normal});
    // Four corners give the triangles 0 1 2 and 0 2 3, three give 0 1 2 alone.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        for (const std::size_t corner : {std::size_t{0}, i, i + 1})
            mesh.indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
}

// Column 0 lies on +x and the columns turn towards +z; the windings of the sides and caps depend
// on that direction.
glm::vec3 rim(int column, int segments, float y) {
    const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(column) /
                         static_cast<float>(segments);
    return {0.5f * std::cos(around), y, 0.5f * std::sin(around)};
}

// The side of an upright round shape from its rim at the bottom to `topRadius` (0: a tip), each
// column's normal leaning out as the side slopes.
void addRoundSide(ShapeMesh& mesh, int segments, float topRadius) {
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    const float lean = 0.5f - topRadius;
    for (int column = 0; column <= segments; ++column) {
        const glm::vec3 bottom = rim(column, segments, -0.5f);
        const glm::vec3 out{bottom.x, 0.0f, bottom.z};
        // The side moves in by `lean` over a height of 1, so its normal rises by `lean` for each
        // unit it goes out; `out` is 0.5 long, hence the half. A cone leans 0.5, which gives 0.5
        // out and 0.25 up, about 0.89 and 0.45 once normalized. A cylinder leans 0 and its normals
        // stay level.
        const glm::vec3 normal = glm::normalize(out + glm::vec3(0.0f, lean * 0.5f, 0.0f));
        mesh.vertices.push_back({bottom, normal});
        // At a tip the top vertices share one place, but each keeps its column's normal, so the
        // light still changes around the cone.
        mesh.vertices.push_back({out * (topRadius / 0.5f) + glm::vec3(0.0f, 0.5f, 0.0f), normal});
    }
    for (int column = 0; column < segments; ++column) {
        const auto at = [&](int c, int top) {
            return static_cast<std::uint16_t>(first + 2 * c + top);
        };
        // Vertices lie in pairs, bottom then top, for each column. At a tip the first triangle of
        // a column collapses and the second alone covers the side.
        for (const auto& [c, top] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}})
            mesh.indices.push_back(at(column + c, top));
    }
}

// A round cap at height y facing up (or down), as a fan.
void addCap(ShapeMesh& mesh, int segments, float y, bool up) {
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    const glm::vec3 normal{0.0f, up ? 1.0f : -1.0f, 0.0f};
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal});
    for (int column = 0; column <= segments; ++column)
        mesh.vertices.push_back({rim(column, segments, y), normal});
    for (int column = 0; column < segments; ++column) {
        const auto a = static_cast<std::uint16_t>(first + 1 + column);
        const auto b = static_cast<std::uint16_t>(first + 2 + column);
        // Seen from below the columns turn the other way, so the order is swapped to keep each cap
        // facing out.
        for (const std::uint16_t index : up ? std::array{first, b, a} : std::array{first, a, b})
            mesh.indices.push_back(index);
    }
}

}  // namespace

ShapeMesh ShapeMesh::cylinder(int segments) {
    ShapeMesh mesh;
    addRoundSide(mesh, segments, 0.5f);
    addCap(mesh, segments, 0.5f, true);
    addCap(mesh, segments, -0.5f, false);
    return mesh;
}

ShapeMesh ShapeMesh::cone(int segments) {
    ShapeMesh mesh;
    // The side closes in a tip, so only the bottom needs a cap.
    addRoundSide(mesh, segments, 0.0f);
    addCap(mesh, segments, -0.5f, false);
    return mesh;
}

ShapeMesh ShapeMesh::wedge() {
    ShapeMesh mesh;
    // The ridge runs along x above the middle of the base, so the slopes face +z and -z.
    const glm::vec3 ridgeWest{-0.5f, 0.5f, 0.0f}, ridgeEast{0.5f, 0.5f, 0.0f};
    const glm::vec3 nw{-0.5f, -0.5f, 0.5f}, ne{0.5f, -0.5f, 0.5f};
    const glm::vec3 sw{-0.5f, -0.5f, -0.5f}, se{0.5f, -0.5f, -0.5f};
    // The two slopes, then the base, then the triangular ends; reversing a face's corners would
    // turn its normal inwards too.
    addFace(mesh, {nw, ne, ridgeEast, ridgeWest});
    addFace(mesh, {se, sw, ridgeWest, ridgeEast});
    addFace(mesh, {sw, se, ne, nw});
    addFace(mesh, {sw, nw, ridgeWest});
    addFace(mesh, {ne, se, ridgeEast});
    return mesh;
}

ShapeMesh ShapeMesh::of(UnitMesh mesh) {
    // A ball of 12 segments by 3 rings a half still reads as round at a few hundred pixels
    // across, at a quarter of the triangles.
    switch (mesh) {
        case UnitMesh::Cube:
            return cube();
        case UnitMesh::Cylinder:
            return cylinder();
        case UnitMesh::Cone:
            return cone();
        case UnitMesh::Wedge:
            return wedge();
        case UnitMesh::CoarseCapsule:
            return capsule(12, 3);
        case UnitMesh::CoarseCylinder:
            return cylinder(8);
        case UnitMesh::CoarseCone:
            return cone(8);
        case UnitMesh::Capsule:
            break;
    }
    return capsule();
}

// Meshes without a coarser copy, the coarse ones among them, come back unchanged, so applying this
// twice does no more than once.
UnitMesh coarser(UnitMesh mesh) {
    switch (mesh) {
        case UnitMesh::Capsule:
            return UnitMesh::CoarseCapsule;
        case UnitMesh::Cylinder:
            return UnitMesh::CoarseCylinder;
        case UnitMesh::Cone:
            return UnitMesh::CoarseCone;
        default:
            return mesh;
    }
}

// The instances' sizes and bounding radii depend on this: a ball mesh left out here would be
// measured at half its size or less, and could be culled while still in view.
bool isBall(UnitMesh mesh) { return mesh == UnitMesh::Capsule || mesh == UnitMesh::CoarseCapsule; }
