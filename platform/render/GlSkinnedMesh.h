#pragma once

// A SkinnedMesh uploaded to the GPU: attribute 0 the position, 1 the normal, 2 the two bones,
// 3 the first bone's weight, 4 the paint.

#include <epoxy/gl.h>

#include "core/SkinnedMesh.h"
#include "platform/render/GlIndexedBuffers.h"

class GlSkinnedMesh {
public:
    explicit GlSkinnedMesh(const SkinnedMesh& mesh);
    GlSkinnedMesh(const GlSkinnedMesh&) = delete;
    GlSkinnedMesh& operator=(const GlSkinnedMesh&) = delete;

    void draw() const;
    [[nodiscard]] int triangles() const { return indexCount_ / 3; }

private:
    GlIndexedBuffers buffers_;
    GLsizei indexCount_ = 0;
};
