#include "platform/render/GlSkinnedMesh.h"

#include <cstddef>
#include <span>

#include "platform/render/ShadowIndices.h"

namespace {

std::vector<std::uint32_t> withShadowIndices(const SkinnedMesh& mesh) {
    std::vector<std::uint32_t> indices = mesh.indices;
    const std::vector<std::uint32_t> shadow = figureIndices(mesh, false);
    indices.insert(indices.end(), shadow.begin(), shadow.end());
    return indices;
}

}  // namespace

GlSkinnedMesh::GlSkinnedMesh(const SkinnedMesh& mesh)
    : GlSkinnedMesh(mesh, withShadowIndices(mesh)) {}

GlSkinnedMesh::GlSkinnedMesh(const SkinnedMesh& mesh, const std::vector<std::uint32_t>& indices)
    : buffers_(std::span(mesh.vertices), std::span(indices)),
      indexCount_(static_cast<GLsizei>(mesh.indices.size())),
      coarseIndexCount_(static_cast<GLsizei>(indices.size() - mesh.indices.size())) {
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

void GlSkinnedMesh::draw(bool whole) const {
    buffers_.bind();
    const std::size_t first = whole ? 0 : static_cast<std::size_t>(indexCount_);
    glDrawElements(GL_TRIANGLES, whole ? indexCount_ : coarseIndexCount_, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}
