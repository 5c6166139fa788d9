#pragma once

// Puts a skinned mesh together from smooth pieces: ellipsoids that follow one bone, and tubes
// along a chain of joints whose rings blend from one bone into the next around each joint, so
// an elbow or a knee bends without a crease. Triangles face outwards.

#include <glm/vec3.hpp>
#include <span>

#include "core/Bone.h"
#include "core/CharacterLook.h"
#include "core/SkinnedMesh.h"

class SkinnedMeshBuilder {
public:
    // One joint of a tube: where, how thick across (x) and front to back (z) of its own frame,
    // the bone the tube follows from here on, and the paint from here on.
    struct Ring {
        glm::vec3 at;
        float across;
        float deep;
        Bone bone;
        Paint paint;
    };

    void ellipsoid(glm::vec3 centre, glm::vec3 radii, Bone bone, Paint paint);
    // A tube through `rings`, `side` the direction its `across` measures along (kept square to
    // the tube); `blend`: metres either side of a joint over which the bones blend.
    void tube(std::span<const Ring> rings, glm::vec3 side, float blend);

    [[nodiscard]] SkinnedMesh take() { return std::move(mesh_); }

private:
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addQuads(std::uint32_t first, int rows, int columns);

    SkinnedMesh mesh_;
};
