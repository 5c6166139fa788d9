/*
 * Joins the index lists of the three details into one before uploading, so a single vertex array
 * serves them all and a draw only picks its range.
 */
#include "platform/render/GlSkinnedMesh.h"

#include <span>

#include "platform/render/ShadowIndices.h"

GlSkinnedMesh::Indexed GlSkinnedMesh::indexed(const SkinnedMesh& mesh) {
    Indexed all;
    for (const FigureDetail detail :
         {FigureDetail::Coarsest, FigureDetail::Coarse, FigureDetail::Whole}) {
        const std::vector<std::uint32_t> indices = figureIndices(mesh, detail);
        // The range is noted before its indices are appended, so the size so far is where it
        // starts: lists of 300 and 900 indices give first 0, then 300, and the next starts at
        // 1200. The detail's value is the slot, so it must stay below kDetails.
        all.ranges[static_cast<std::size_t>(detail)] = {all.indices.size(),
                                                        static_cast<GLsizei>(indices.size())};
        all.indices.insert(all.indices.end(), indices.begin(), indices.end());
    }
    return all;
}

// The temporary lasts until the delegated constructor has uploaded its indices and copied its
// ranges.
GlSkinnedMesh::GlSkinnedMesh(const SkinnedMesh& mesh) : GlSkinnedMesh(mesh, indexed(mesh)) {}

GlSkinnedMesh::GlSkinnedMesh(const SkinnedMesh& mesh, const Indexed& indexed)
    : buffers_(std::span(mesh.vertices), std::span(indexed.indices)), ranges_(indexed.ranges) {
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

void GlSkinnedMesh::draw(FigureDetail detail) const {
    buffers_.bind();
    const Range& range = ranges_[static_cast<std::size_t>(detail)];
    // GL takes the start in bytes: a first of 300 becomes 1200.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
}
