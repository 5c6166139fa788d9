#pragma once

// A vertex array with its vertex and index buffers, filled once and deleted with it. It is left
// bound when made, so a mesh sets its attributes on it next.

#include <epoxy/gl.h>

#include <cstddef>
#include <span>

class GlIndexedBuffers {
public:
    template <class Vertex, class Index>
    GlIndexedBuffers(std::span<const Vertex> vertices, std::span<const Index> indices)
        : GlIndexedBuffers(vertices.data(), vertices.size_bytes(), indices.data(),
                           indices.size_bytes()) {}
    GlIndexedBuffers(const GlIndexedBuffers&) = delete;
    GlIndexedBuffers& operator=(const GlIndexedBuffers&) = delete;
    ~GlIndexedBuffers();

    void bind() const { glBindVertexArray(vertexArray_); }
    // Vertex attribute `index`: `count` floats at `offset` in each `stride` bytes of the buffer
    // bound to GL_ARRAY_BUFFER.
    static void floatAttribute(GLuint index, GLint count, std::size_t stride, std::size_t offset);

private:
    GlIndexedBuffers(const void* vertices, std::size_t vertexBytes, const void* indices,
                     std::size_t indexBytes);

    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};
