/*
 * Makes the vertex array first and fills both buffers while it is bound, so a later bind of the
 * array alone is enough to draw with the indices.
 */
#include "platform/render/GlIndexedBuffers.h"

GlIndexedBuffers::GlIndexedBuffers(const void* vertices, std::size_t vertexBytes,
                                   const void* indices, std::size_t indexBytes) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records this binding, so it must be bound by now; the GL_ARRAY_BUFFER
    // binding is not recorded.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices,
                 GL_STATIC_DRAW);
}

GlIndexedBuffers::~GlIndexedBuffers() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlIndexedBuffers::floatAttribute(GLuint index, GLint count, std::size_t stride,
                                      std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Captures the buffer now bound to GL_ARRAY_BUFFER, so binding another afterwards leaves this
    // attribute alone.
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}
