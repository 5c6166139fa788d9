#include "platform/render/GlMesh.h"

#include "platform/render/ShapeInstance.h"

namespace {

constexpr GLuint kModelColumns = 3;  // to 6
constexpr GLuint kScale = 7;
constexpr GLuint kColour = 8;

}  // namespace

GlMesh::GlMesh(const ShapeMesh& mesh) : indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 1, offsetof(MeshVertex, side));
    for (GLuint i = kModelColumns; i <= kColour; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlMesh::drawInstances(GLuint instances, std::size_t first, GLsizei count) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const std::size_t base = first * sizeof(ShapeInstance);
    const auto attribute = [base](GLuint index, std::size_t offset) {
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                              reinterpret_cast<const void*>(base + offset));
    };
    for (GLuint column = 0; column < 4; ++column)
        attribute(kModelColumns + column, offsetof(ShapeInstance, model) + column * sizeof(glm::vec4));
    attribute(kScale, offsetof(ShapeInstance, scale));
    attribute(kColour, offsetof(ShapeInstance, colour));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, count);
}
