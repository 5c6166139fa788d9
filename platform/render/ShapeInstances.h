#pragma once

// The draw list's shapes, lines and particles as instances of the unit meshes, in runs of
// alike instances (one mesh, one texture, glowing or not) that are each drawn in one call.
// Instances the view cannot see, and shadows that fall out of it, are left out.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/DrawList.h"
#include "core/QualityLevel.h"
#include "platform/render/ShapeInstance.h"
#include "platform/render/ShapeMesh.h"
#include "platform/render/ViewFrustum.h"

struct ShapeRun {
    UnitMesh mesh;
    std::optional<Texture> texture;
    bool emissive;
    std::size_t first;
    std::size_t count;
};

struct ShapeInstances {
    std::vector<ShapeInstance> instances;
    std::vector<ShapeRun> runs;
    // Into the same instances: those that cast a shadow, by mesh.
    std::vector<ShapeRun> shadowRuns;

    // With shadows, `flatten` moves each point along the sun's rays onto the ground. Round
    // shapes and their shadows are drawn from the coarser meshes where `quality` does without
    // their detail; round shapes that look small through the list's camera are, at every level.
    void fill(const DrawList& list, const ViewFrustum& seen,
              const std::optional<glm::mat4>& flatten, const QualityLevel& quality);
    // All of them, with the shadows the sun casts, in the finest detail.
    void fill(const DrawList& list);

private:
    void add(UnitMesh mesh, const ShapeInstance& instance, const std::optional<Texture>& texture,
             bool emissive, std::vector<ShapeRun>& into);
};

// The radius of a ball around the instance's place that holds all of it.
[[nodiscard]] float boundingRadius(UnitMesh mesh, const ShapeInstance& instance);

// The unit mesh, scale and stretch a shape is drawn with (its round ones in full detail).
[[nodiscard]] UnitMesh unitMeshOf(VisualShape shape);
[[nodiscard]] ShapeInstance instanceOf(const DrawShape& shape);
