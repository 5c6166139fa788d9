#pragma once

// A mesh that bends with a skeleton: each vertex follows up to two bones by weight, and is
// painted with one of the character's paints (CharacterLook).

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

struct SkinnedVertex {
    glm::vec3 position;  // at rest, in the figure's space
    glm::vec3 normal;
    glm::vec2 bones;  // the two bones' indices
    float weight;     // of the first bone; the second takes the rest
    float paint;      // a Paint's index
};

struct SkinnedMesh {
    std::vector<SkinnedVertex> vertices;
    std::vector<std::uint32_t> indices;

    [[nodiscard]] std::size_t triangles() const { return indices.size() / 3; }
};
