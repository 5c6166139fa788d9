#pragma once

// The draw list's shapes, lines and particles as instances of the unit meshes, in runs of
// alike instances (one mesh, one texture, glowing or not) that are each drawn in one call.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/DrawList.h"
#include "platform/render/ShapeInstance.h"
#include "platform/render/ShapeMesh.h"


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

    void fill(const DrawList& list);

private:
    void add(UnitMesh mesh, const ShapeInstance& instance, const std::optional<Texture>& texture,
             bool emissive, std::vector<ShapeRun>& into);
};

// The unit mesh, scale and stretch a shape is drawn with.
[[nodiscard]] UnitMesh unitMeshOf(VisualShape shape);
[[nodiscard]] ShapeInstance instanceOf(const DrawShape& shape);
