#include "platform/render/GlSkinnedMesh.h"

#include <cstddef>

GlSkinnedMesh::GlSkinnedMesh(const SkinnedMesh& mesh)
    : buffers_(std::span(mesh.vertices), std::span(mesh.indices)),
      indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        GlIndexedBuffers::floatAttribute(index, count, sizeof(SkinnedVertex), offset);
    };
    attribute(0, 3, offsetof(SkinnedVertex, position));
    attribute(1, 3, offsetof(SkinnedVertex, normal));
    attribute(2, 2, offsetof(SkinnedVertex, bones));
    attribute(3, 1, offsetof(SkinnedVertex, weight));
    attribute(4, 1, offsetof(SkinnedVertex, paint));
    glBindVertexArray(0);
}

void GlSkinnedMesh::draw() const {
    buffers_.bind();
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}
