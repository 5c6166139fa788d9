#pragma once

// The light of the game's scene as its renderer sets it for a frame's draw list: the sun, the
// sky's and the ground's light, the point lights, and the flattening of shadows onto the ground.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "core/DrawList.h"

struct GameLighting {
    glm::vec3 sun{0.0f};
    std::vector<glm::vec4> places;  // position, range
    std::vector<glm::vec3> colours;

    [[nodiscard]] static GameLighting of(const DrawList& list);
};

[[nodiscard]] glm::vec3 sunDirection();
[[nodiscard]] glm::mat4 flattenOntoGround();
