#pragma once

// A ShapeMesh uploaded to the GPU: attribute 0 the position, 1 the normal, 2 the side; drawn
// once per ShapeInstance of a buffer of them.

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/render/GlIndexedBuffers.h"
#include "platform/render/ShapeMesh.h"

class GlMesh {
public:
    explicit GlMesh(const ShapeMesh& mesh);
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // `count` instances of `instances` (a buffer of ShapeInstance) from the `first`.
    void drawInstances(GLuint instances, std::size_t first, GLsizei count) const;
    [[nodiscard]] int triangles() const { return indexCount_ / 3; }

private:
    GlIndexedBuffers buffers_;
    GLsizei indexCount_ = 0;
};
