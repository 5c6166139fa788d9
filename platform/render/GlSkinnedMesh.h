#pragma once

// A SkinnedMesh uploaded to the GPU: attribute 0 the position, 1 the normal, 2 the two bones,
// 3 the first bone's weight, 4 the paint; its triangles, then its coarser copy's (the fewer its
// shadow is drawn from, ShadowIndices.h), in one index buffer.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "core/SkinnedMesh.h"
#include "platform/render/GlIndexedBuffers.h"

class GlSkinnedMesh {
public:
    explicit GlSkinnedMesh(const SkinnedMesh& mesh);
    GlSkinnedMesh(const GlSkinnedMesh&) = delete;
    GlSkinnedMesh& operator=(const GlSkinnedMesh&) = delete;

    // The whole mesh, or its coarser copy.
    void draw(bool whole) const;
    [[nodiscard]] int triangles(bool whole) const {
        return (whole ? indexCount_ : coarseIndexCount_) / 3;
    }

private:
    GlSkinnedMesh(const SkinnedMesh& mesh, const std::vector<std::uint32_t>& indices);

    GlIndexedBuffers buffers_;
    GLsizei indexCount_ = 0;
    GLsizei coarseIndexCount_ = 0;
};
