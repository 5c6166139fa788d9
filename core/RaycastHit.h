#pragma once

// The nearest body a ray met: its object, the world point where the ray entered it and the
// distance from the ray's origin to that point.

#include <glm/vec3.hpp>

class GameObject;

struct RaycastHit {
    GameObject* gameObject;
    glm::vec3 point;
    float distance;
};
