#include "app/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/AutoplayPlanner.h"

namespace {

// Near enough to a corner to turn for the next one, and to a spot to stand on it.
constexpr float kCornerReach = 0.3f;
constexpr float kStandReach = 0.08f;
// Behind the box this near, the push begins.
constexpr float kPushReach = 0.45f;
// A roll only where the character already faces down the leg.
constexpr float kRollFacing = 0.98f;

glm::vec2 towards(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 off = to - from;
    const float length = glm::length(off);
    return length > 1e-5f ? off / length : glm::vec2(0.0f);
}

// The stick that brings the character to rest on `spot`: full speed while far, then only as fast
// as it can still brake from.
glm::vec2 arrive(const LevelView& view, glm::vec2 spot) {
    const glm::vec2 off = spot - *view.player;
    const float distance = glm::length(off);
    const float speed = std::max(view.runner.runSpeed, 0.1f);
    if (distance < kStandReach) return glm::vec2(0.0f);
    const float brakeable =
        std::sqrt(2.0f * std::max(view.runner.acceleration, 1.0f) * distance * 0.8f);
    return off / distance * std::min(1.0f, brakeable / speed);
}

// Whether a roll now keeps to the leg ahead, with room to stop when the leg ends in a stop.
bool rollFits(const LevelView& view, const AutoplayPlan& plan, glm::vec2 next, bool last) {
    if (!plan.roll || view.runner.rolling || !view.runner.grounded ||
        view.runner.stamina < view.runner.rollCost)
        return false;
    const glm::vec2 way = towards(*view.player, next);
    if (glm::dot(way, view.playerFacing) < kRollFacing) return false;
    const float room = glm::length(next - *view.player);
    const float needed = dashTravel(view.runner);
    if (plan.way == AutoplayPlan::Way::Reach && last) return true;
    return room >= needed + (last ? 1.0f : 0.0f);
}

}  // namespace

AutoplayControls steer(const LevelView& view, const AutoplayPlan& plan) {
    AutoplayControls controls;
    if (!view.player || plan.way == AutoplayPlan::Way::Wait ||
        plan.way == AutoplayPlan::Way::Covered || plan.route.empty())
        return controls;
    if (plan.way == AutoplayPlan::Way::PushBox &&
        glm::length(plan.goal - *view.player) < kPushReach && plan.box < view.boxes.size()) {
        controls.stick = towards(view.boxes[plan.box].middle, plan.boxGoal);
        return controls;
    }
    std::size_t leg = 0;
    while (leg + 1 < plan.route.size() &&
           glm::length(plan.route[leg] - *view.player) < kCornerReach)
        ++leg;
    const bool last = leg + 1 == plan.route.size();
    const glm::vec2 next = plan.route[leg];
    if (last && plan.way != AutoplayPlan::Way::Reach) {
        controls.stick = arrive(view, next);
    } else {
        controls.stick = towards(*view.player, next);
    }
    controls.roll = rollFits(view, plan, next, last);
    return controls;
}
