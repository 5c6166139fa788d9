/*
 * Sets up the per-vertex attributes once, when the mesh is made, and points the per-instance ones
 * at the caller's buffer on each draw. One mesh can thus draw from different buffers, or from
 * different stretches of one.
 */
#include "platform/render/GlMesh.h"

#include "platform/render/ShapeInstance.h"

namespace {

constexpr GLuint kModelColumns = 3;  // to 6
constexpr GLuint kScale = 7;
constexpr GLuint kColour = 8;

}  // namespace

GlMesh::GlMesh(const ShapeMesh& mesh)
    : buffers_(std::span(mesh.vertices), std::span(mesh.indices)),
      indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        GlIndexedBuffers::floatAttribute(index, count, sizeof(MeshVertex), offset);
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 1, offsetof(MeshVertex, side));
    // Divisor 1 moves these attributes on once per instance instead of per vertex; their pointers
    // wait for drawInstances, which is given the buffer.
    for (GLuint i = kModelColumns; i <= kColour; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

void GlMesh::drawInstances(GLuint instances, std::size_t first, GLsizei count) const {
    buffers_.bind();
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // The draw call takes no first instance, so the pointers are shifted instead: with `first` 10
    // they start ten ShapeInstances in.
    const std::size_t base = first * sizeof(ShapeInstance);
    const auto attribute = [base](GLuint index, std::size_t offset) {
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                              reinterpret_cast<const void*>(base + offset));
    };
    // A matrix attribute fills four slots, one a column: column 2 goes to attribute 5, 32 bytes
    // into the model.
    for (GLuint column = 0; column < 4; ++column)
        attribute(kModelColumns + column,
                  offsetof(ShapeInstance, model) + column * sizeof(glm::vec4));
    attribute(kScale, offsetof(ShapeInstance, scale));
    attribute(kColour, offsetof(ShapeInstance, colour));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, count);
}
