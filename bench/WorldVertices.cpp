/*
 * Builds world-space triangle lists on the CPU. Each append puts a mesh's vertices behind those
 * already there and shifts its indices by the vertex count found at the start, so that many meshes
 * share one buffer. upload() then makes the GL buffers, and describe() follows while their vertex
 * array is still bound.
 */
#include "bench/WorldVertices.h"

#include <cstddef>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

namespace {

// Bone and paint numbers come as floats; adding a half before the cut makes 2.999 give 3, not 2.
// They must not be negative.
std::size_t rounded(float index) { return static_cast<std::size_t>(index + 0.5f); }

}  // namespace

void WorldMesh::appendShape(const ShapeMesh& mesh, const ShapeInstance& instance) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 turn(instance.model);
    for (const MeshVertex& v : mesh.vertices) {
        // Scaled first, then moved along y by side times scale.w: a y of 0.5 at scale 2, with side
        // 1 and w 0.3, ends at 1.3.
        const glm::vec3 local =
            v.position * glm::vec3(instance.scale) + glm::vec3(0, v.side * instance.scale.w, 0);
        vertices.push_back(
            {glm::vec3(instance.model * glm::vec4(local, 1.0f)), turn * v.normal, instance.colour});
    }
    for (const std::uint16_t index : mesh.indices) indices.push_back(first + index);
}

void WorldMesh::appendFigure(const DrawFigure& figure,
                             const std::vector<std::uint32_t>& triangles) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const SkinnedVertex& v : figure.mesh->vertices) {
        // The two weights add up to 1: 0.75 on the first bone leaves 0.25 for the second.
        const glm::mat4 skin = figure.bones[rounded(v.bones.x)] * v.weight +
                               figure.bones[rounded(v.bones.y)] * (1.0f - v.weight);
        const glm::mat4 model = figure.world * skin;
        vertices.push_back({glm::vec3(model * glm::vec4(v.position, 1.0f)),
                            glm::mat3(model) * v.normal, figure.paints[rounded(v.paint)]});
    }
    for (const std::uint32_t index : triangles) indices.push_back(first + index);
}

// `mesh` must be another object: inserting a vector's own range into itself is undefined.
void WorldMesh::append(const WorldMesh& mesh) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (const std::uint32_t index : mesh.indices) indices.push_back(first + index);
}

std::unique_ptr<GlIndexedBuffers> WorldMesh::upload() const {
    return std::make_unique<GlIndexedBuffers>(std::span(vertices), std::span(indices));
}

void WorldMesh::describe(GLuint position, GLuint normal, GLuint colour) {
    GlIndexedBuffers::floatAttribute(position, 3, sizeof(WorldVertex),
                                     offsetof(WorldVertex, position));
    GlIndexedBuffers::floatAttribute(normal, 3, sizeof(WorldVertex), offsetof(WorldVertex, normal));
    GlIndexedBuffers::floatAttribute(colour, 4, sizeof(WorldVertex), offsetof(WorldVertex, colour));
}
