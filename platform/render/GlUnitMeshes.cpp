/*
 * Uploads each mesh of kUnitMeshes into the slot its value numbers.
 */
#include "platform/render/GlUnitMeshes.h"

GlUnitMeshes::GlUnitMeshes() {
    for (const UnitMesh mesh : kUnitMeshes)
        meshes_[static_cast<std::size_t>(mesh)] = std::make_unique<GlMesh>(ShapeMesh::of(mesh));
}
