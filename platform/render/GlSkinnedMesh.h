#pragma once

// A SkinnedMesh uploaded to the GPU: attribute 0 the position, 1 the normal, 2 the two bones,
// 3 the first bone's weight, 4 the paint.

#include <epoxy/gl.h>

#include "core/SkinnedMesh.h"

class GlSkinnedMesh {
public:
    explicit GlSkinnedMesh(const SkinnedMesh& mesh);
    GlSkinnedMesh(const GlSkinnedMesh&) = delete;
    GlSkinnedMesh& operator=(const GlSkinnedMesh&) = delete;
    ~GlSkinnedMesh();

    void draw() const;
    [[nodiscard]] int triangles() const { return indexCount_ / 3; }

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};
