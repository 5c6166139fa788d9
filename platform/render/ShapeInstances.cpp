#include "platform/render/ShapeInstances.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/LooksSmall.h"
#include "platform/render/SceneLight.h"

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

// The instance's largest size across.
float largestSize(UnitMesh mesh, const ShapeInstance& instance) {
    const float widest = std::max({instance.scale.x, instance.scale.y, instance.scale.z});
    // The capsule is a ball of radius 1 before its scale, its halves moved `w` apart each way.
    return isBall(mesh) ? 2.0f * (widest + instance.scale.w) : widest;
}

}  // namespace

UnitMesh unitMeshOf(VisualShape shape) {
    switch (shape) {
        case VisualShape::Box:
        case VisualShape::Plane:
            return UnitMesh::Cube;
        case VisualShape::Cylinder:
            return UnitMesh::Cylinder;
        case VisualShape::Cone:
            return UnitMesh::Cone;
        case VisualShape::Wedge:
            return UnitMesh::Wedge;
        case VisualShape::Sphere:
        case VisualShape::Capsule:
        case VisualShape::Figure:
            break;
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
            return {shape.world, glm::vec4(glm::vec3(radius), std::max(0.0f, size.y / 2 - radius)),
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

float boundingRadius(UnitMesh mesh, const ShapeInstance& instance) {
    const float across = glm::length(glm::vec3(instance.scale));
    // The capsule is a ball of radius 1 before its scale; the others fit the cube of edge 1.
    return isBall(mesh) ? across + instance.scale.w : across / 2;
}

void ShapeInstances::fill(const DrawList& list) {
    fill(list, ViewFrustum(), flattenOntoGround(), kQualityLevels.back());
}

void ShapeInstances::fill(const DrawList& list, const ViewFrustum& seen,
                          const std::optional<glm::mat4>& flatten, const QualityLevel& quality) {
    const auto looksSmallHere = [&list](UnitMesh mesh, const ShapeInstance& instance) {
        return list.camera &&
               looksSmall(*list.camera, glm::vec3(instance.model[3]), largestSize(mesh, instance));
    };
    instances.clear();
    runs.clear();
    shadowRuns.clear();
    const auto addSeen = [&](UnitMesh mesh, const ShapeInstance& instance,
                             const std::optional<Texture>& texture, bool emissive) {
        if (seen.sees(glm::vec3(instance.model[3]), boundingRadius(mesh, instance)))
            add(mesh, instance, texture, emissive, runs);
    };
    for (const DrawShape& shape : list.shapes) {
        const UnitMesh whole = unitMeshOf(shape.shape);
        const ShapeInstance instance = instanceOf(shape);
        const bool detailed = quality.detailedScenery && !looksSmallHere(whole, instance);
        addSeen(detailed ? whole : coarser(whole), instance, shape.texture, shape.emissive);
    }
    for (const DrawLine& line : list.lines) {
        const float length = glm::length(line.to - line.from);
        if (length <= 0.0f) continue;
        addSeen(
            UnitMesh::Cube,
            {segmentPose(line.from, line.to), {line.width, line.width, length, 0.0f}, line.colour},
            std::nullopt, true);
    }
    for (const DrawParticle& particle : list.particles) {
        glm::mat4 place(1.0f);
        place[3] = glm::vec4(particle.position, 1.0f);
        // A spark is a few pixels across: the coarse ball is round enough at every level.
        addSeen(UnitMesh::CoarseCapsule,
                {place, glm::vec4(glm::vec3(particle.size / 2), 0.0f), particle.colour},
                std::nullopt, true);
    }
    if (!flatten) return;
    // The shadows' instances follow, copied from those that stand above the ground. Flattened,
    // a ball's points move apart by at most the slope of the sun's rays times their height.
    const float stretch = 1.0f + glm::length(glm::vec2((*flatten)[1].x, (*flatten)[1].z));
    for (const DrawShape& shape : list.shapes) {
        if (shape.emissive) continue;
        const UnitMesh whole = unitMeshOf(shape.shape);
        const UnitMesh mesh = quality.detailedSceneryShadows ? whole : coarser(whole);
        const ShapeInstance instance = instanceOf(shape);
        if (instance.model[3].y + instance.scale.y / 2 <= kGroundLevel) continue;
        const glm::vec3 shadow(*flatten * instance.model[3]);
        if (seen.sees(shadow, boundingRadius(mesh, instance) * stretch))
            add(mesh, instance, std::nullopt, false, shadowRuns);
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
