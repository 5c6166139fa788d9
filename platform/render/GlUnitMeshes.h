#pragma once

// Every unit mesh uploaded once, by UnitMesh: what the scene's shapes are drawn from.

#include <array>
#include <memory>

#include "platform/render/GlMesh.h"
#include "platform/render/ShapeMesh.h"

class GlUnitMeshes {
public:
    GlUnitMeshes();

    [[nodiscard]] const GlMesh& operator[](UnitMesh mesh) const {
        return *meshes_[static_cast<std::size_t>(mesh)];
    }

private:
    std::array<std::unique_ptr<GlMesh>, kUnitMeshes.size()> meshes_;
};
