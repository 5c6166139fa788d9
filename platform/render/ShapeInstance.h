#pragma once

// One shape among many drawn in one call: the per-instance attributes of the shape vertex
// shader (locations 3 to 8).

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

struct ShapeInstance {
    glm::mat4 model;  // the pose
    glm::vec4 scale;  // per axis; w: a capsule's stretch
    glm::vec4 colour;
};
