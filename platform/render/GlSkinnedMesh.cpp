#include "platform/render/GlSkinnedMesh.h"

#include <cstddef>

GlSkinnedMesh::GlSkinnedMesh(const SkinnedMesh& mesh)
    : indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(SkinnedVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(SkinnedVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(SkinnedVertex, position));
    attribute(1, 3, offsetof(SkinnedVertex, normal));
    attribute(2, 2, offsetof(SkinnedVertex, bones));
    attribute(3, 1, offsetof(SkinnedVertex, weight));
    attribute(4, 1, offsetof(SkinnedVertex, paint));
    glBindVertexArray(0);
}

GlSkinnedMesh::~GlSkinnedMesh() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlSkinnedMesh::draw() const {
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}
