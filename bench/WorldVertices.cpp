#include "bench/WorldVertices.h"

#include <cstddef>
#include <glm/mat3x3.hpp>

namespace {

std::size_t rounded(float index) { return static_cast<std::size_t>(index + 0.5f); }

}  // namespace

void appendShape(const ShapeMesh& mesh, const ShapeInstance& instance,
                 std::vector<WorldVertex>& into) {
    const glm::mat3 turn(instance.model);
    for (const std::uint16_t index : mesh.indices) {
        const MeshVertex& v = mesh.vertices[index];
        const glm::vec3 local =
            v.position * glm::vec3(instance.scale) + glm::vec3(0, v.side * instance.scale.w, 0);
        into.push_back({glm::vec3(instance.model * glm::vec4(local, 1.0f)), turn * v.normal,
                        instance.colour});
    }
}

void appendFigure(const DrawFigure& figure, std::vector<WorldVertex>& into) {
    for (const std::uint32_t index : figure.mesh->indices) {
        const SkinnedVertex& v = figure.mesh->vertices[index];
        const glm::mat4 skin = figure.bones[rounded(v.bones.x)] * v.weight +
                               figure.bones[rounded(v.bones.y)] * (1.0f - v.weight);
        const glm::mat4 model = figure.world * skin;
        into.push_back({glm::vec3(model * glm::vec4(v.position, 1.0f)),
                        glm::mat3(model) * v.normal, figure.paints[rounded(v.paint)]});
    }
}
