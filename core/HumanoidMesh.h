#pragma once

// The humanoid's skinned mesh, made in code around its skeleton: a smooth low-poly body with
// hands, a face (eyes, brows, nose, mouth, ears), and the hair, hat and outfit of its shape.
// Meshes are shared: asking again for a shape still in use, or one of the last few asked for,
// gives the same mesh.

#include <memory>

#include "core/CharacterLook.h"
#include "core/SkinnedMesh.h"

[[nodiscard]] std::shared_ptr<const SkinnedMesh> humanoidMesh(const CharacterShape& shape);
