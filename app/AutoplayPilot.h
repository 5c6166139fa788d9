#pragma once

// Turns a plan into the controls of one frame: the stick along the route's next leg, braking to
// stop on a spot, pushing a box from behind, and a roll where the plan needs one and the way
// ahead is straight and clear for the whole dash.

#include <glm/vec2.hpp>

#include "app/AutoplayPlan.h"
#include "level_play/LevelView.h"

struct AutoplayControls {
    // In the world's ground axes, length at most 1.
    glm::vec2 stick{0.0f};
    bool roll = false;
};

[[nodiscard]] AutoplayControls steer(const LevelView& view, const AutoplayPlan& plan);
