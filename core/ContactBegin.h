#pragma once

// Two objects whose bodies started touching in the last physics step, and where. With a trigger
// among them the bodies only overlap.

#include <glm/vec3.hpp>
#include <vector>

class GameObject;

struct ContactBegin {
    GameObject* first;
    GameObject* second;
    std::vector<glm::vec3> points;
    bool trigger = false;
};
