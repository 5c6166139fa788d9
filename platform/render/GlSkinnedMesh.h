#pragma once

// A SkinnedMesh uploaded to the GPU: attribute 0 the position, 1 the normal, 2 the two bones,
// 3 the first bone's weight, 4 the paint; its triangles, then the fewer its shadow is drawn from
// (ShadowIndices.h), in one index buffer.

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

    void draw() const;
    void drawShadow() const;
    [[nodiscard]] int triangles() const { return indexCount_ / 3; }
    [[nodiscard]] int shadowTriangles() const { return shadowIndexCount_ / 3; }

private:
    GlSkinnedMesh(const SkinnedMesh& mesh, const std::vector<std::uint32_t>& indices);

    GlIndexedBuffers buffers_;
    GLsizei indexCount_ = 0;
    GLsizei shadowIndexCount_ = 0;
};
