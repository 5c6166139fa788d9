#include "platform/render/ShapeInstances.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

// Shapes reaching no higher than this lie on the ground and cast nothing: shadows are drawn at
// 0.02 m, so a flat cover (the ground beyond the arena, 0.01 m up) would shade itself all over.
constexpr float kGroundLevel = 0.02f;

// A matrix whose z axis runs from `from` to `to`.
glm::mat4 segmentPose(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 along = glm::normalize(to - from);
    const glm::vec3 helper = std::abs(along.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 side = glm::normalize(glm::cross(helper, along));
    glm::mat4 pose(1.0f);
    pose[0] = glm::vec4(side, 0.0f);
    pose[1] = glm::vec4(glm::cross(along, side), 0.0f);
    pose[2] = glm::vec4(along, 0.0f);
    pose[3] = glm::vec4((from + to) * 0.5f, 1.0f);
    return pose;
}

}  // namespace

UnitMesh unitMeshOf(VisualShape shape) {
    switch (shape) {
        case VisualShape::Box:
        case VisualShape::Plane: return UnitMesh::Cube;
        case VisualShape::Cylinder: return UnitMesh::Cylinder;
        case VisualShape::Cone: return UnitMesh::Cone;
        case VisualShape::Wedge: return UnitMesh::Wedge;
        case VisualShape::Sphere:
        case VisualShape::Capsule:
        case VisualShape::Figure: break;
    }
    return UnitMesh::Capsule;
}

ShapeInstance instanceOf(const DrawShape& shape) {
    const glm::vec3 size = shape.size;
    switch (shape.shape) {
        case VisualShape::Plane:
            return {shape.world, {size.x, 0.01f, size.z, 0.0f}, shape.colour};
        case VisualShape::Sphere:
            return {shape.world, glm::vec4(glm::vec3(size.x / 2), 0.0f), shape.colour};
        case VisualShape::Capsule:
        case VisualShape::Figure: {
            const float radius = size.x / 2;
            return {shape.world,
                    glm::vec4(glm::vec3(radius), std::max(0.0f, size.y / 2 - radius)),
                    shape.colour};
        }
        case VisualShape::Box:
        case VisualShape::Cylinder:
        case VisualShape::Cone:
        case VisualShape::Wedge:
            break;
    }
    return {shape.world, glm::vec4(size, 0.0f), shape.colour};
}

void ShapeInstances::fill(const DrawList& list) {
    instances.clear();
    runs.clear();
    shadowRuns.clear();
    for (const DrawShape& shape : list.shapes) {
        const ShapeInstance instance = instanceOf(shape);
        add(unitMeshOf(shape.shape), instance, shape.texture, shape.emissive, runs);
    }
    for (const DrawLine& line : list.lines) {
        const float length = glm::length(line.to - line.from);
        if (length <= 0.0f) continue;
        add(UnitMesh::Cube,
            {segmentPose(line.from, line.to), {line.width, line.width, length, 0.0f}, line.colour},
            std::nullopt, true, runs);
    }
    for (const DrawParticle& particle : list.particles) {
        glm::mat4 place(1.0f);
        place[3] = glm::vec4(particle.position, 1.0f);
        add(UnitMesh::Capsule, {place, glm::vec4(glm::vec3(particle.size / 2), 0.0f), particle.colour},
            std::nullopt, true, runs);
    }
    // The shadows' instances follow, copied from those that stand above the ground.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const ShapeRun run = runs[r];
        if (run.emissive) continue;
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            const ShapeInstance instance = instances[i];
            if (instance.model[3].y + instance.scale.y / 2 > kGroundLevel)
                add(run.mesh, instance, std::nullopt, false, shadowRuns);
        }
    }
}

void ShapeInstances::add(UnitMesh mesh, const ShapeInstance& instance,
                         const std::optional<Texture>& texture, bool emissive,
                         std::vector<ShapeRun>& into) {
    instances.push_back(instance);
    if (!into.empty()) {
        ShapeRun& last = into.back();
        if (last.mesh == mesh && last.texture == texture && last.emissive == emissive &&
            last.first + last.count == instances.size() - 1) {
            ++last.count;
            return;
        }
    }
    into.push_back({mesh, texture, emissive, instances.size() - 1, 1});
}
