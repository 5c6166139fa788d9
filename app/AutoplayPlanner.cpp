#include "app/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "app/NavigationGrid.h"
#include "core/RayBoxEntry.h"

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
// What the estimates leave for the unforeseen: starting to run, a frame's delay, a push astray.
constexpr float kSpareSeconds = 0.15f;
// A box this near the line (its middle) stops the bullet.
constexpr float kCoverDistance = 0.3f;
// The bullet's radius: it meets what comes this near its line.
constexpr float kBulletReach = 0.15f;
// Spots on the line this far apart are weighed.
constexpr float kLineStep = 0.25f;
// Not on top of the muzzle: the bullet would be born inside the character.
constexpr float kMuzzleRoom = 1.0f;
// Pushing is slower than running.
constexpr float kPushSpeedShare = 0.5f;
// Rolls cost a little: a way that needs none wins a tie with one that does.
constexpr float kRollPenalty = 0.3f;
// Taking the extra time the countdown offers when it runs out: the offer, the video, the reward.
constexpr float kExtraTimeSeconds = 3.0f;
// The countdown stops and offers extra time this near zero.
constexpr float kCountdownEnd = 0.5f;
// Among ways decided at the same moment, the earlier arrival counts this much.
constexpr float kTieShare = 0.01f;
// How much better another way must be to replace the current one.
constexpr float kSwitchGain = 0.3f;

struct Line {
    glm::vec2 muzzle{0.0f};
    glm::vec2 direction{-1.0f, 0.0f};
    // Along the line: the target, and where the bullet stops first (the target if nothing else).
    float toTarget = 0.0f;
    float end = 0.0f;
};

// Where the ray first enters the footprint grown by `grow`, when it does.
std::optional<float> entryAlong(const LevelView::Footprint& box, glm::vec2 origin,
                                glm::vec2 direction, float grow) {
    return rayBoxEntry(origin, direction, box.middle - box.halfExtents - grow,
                       box.middle + box.halfExtents + grow, kNever);
}

std::optional<Line> lineOfFire(const LevelView& view) {
    if (!view.gun || !view.target) return std::nullopt;
    Line line;
    line.muzzle = {view.gun->muzzle.x, view.gun->muzzle.z};
    const glm::vec2 flat(view.gun->direction.x, view.gun->direction.z);
    if (glm::length(flat) < 1e-4f) return std::nullopt;
    line.direction = glm::normalize(flat);
    line.toTarget = glm::dot(*view.target - line.muzzle, line.direction);
    line.end = line.toTarget;
    for (const auto& obstacle : view.obstacles) {
        if (!obstacle.blocksBullets) continue;
        if (auto s = entryAlong(obstacle.footprint, line.muzzle, line.direction, kBulletReach))
            line.end = std::min(line.end, *s);
    }
    return line;
}

float distanceToLine(const Line& line, glm::vec2 spot) {
    const glm::vec2 off = spot - line.muzzle;
    const float along = glm::dot(off, line.direction);
    return glm::length(off - along * line.direction);
}

// Seconds until the bullet passes `along` on the line: from the earliest shot before it is
// fired, from the bullet itself after.
float secondsUntilShotPasses(const LevelView& view, const Line& line, float along) {
    if (view.bullet) {
        const glm::vec2 at(view.bullet->position.x, view.bullet->position.z);
        const float speed =
            glm::length(glm::vec2(view.bullet->velocity.x, view.bullet->velocity.z));
        const float left = along - glm::dot(at - line.muzzle, line.direction);
        if (left <= 0.0f) return -1.0f;
        return speed > 1e-3f ? left / speed : kNever;
    }
    if (!view.gun) return kNever;
    // The flight itself is left out: an unseen bullet's speed is not known.
    return view.gun->earliestFire - view.playSeconds;
}

struct Candidate {
    AutoplayPlan plan;
    float score = kNever;
};

// Times the route both ways, keeps the one that is in time (walking if it can), and scores it.
Candidate timed(const LevelView& view, AutoplayPlan plan, float extraSeconds, float stopRoom) {
    const glm::vec2 from = *view.player;
    const float walk = travelSeconds(view.runner, from, plan.route, false, stopRoom) + extraSeconds;
    const float dash = travelSeconds(view.runner, from, plan.route, true, stopRoom) + extraSeconds;
    // Past the countdown's end the video for extra time holds the run up.
    const auto withOffer = [&view](float seconds) {
        return seconds > view.timeLeft - kCountdownEnd ? seconds + kExtraTimeSeconds : seconds;
    };
    plan.roll = withOffer(walk) > plan.deadline && dash < walk;
    plan.arrival = withOffer(plan.roll ? dash : walk);
    // Weighed by when the level is decided: at the touch for a reach, at the shot for the rest
    // (then the earliest arrival, for the widest margin).
    const float decided = plan.way == AutoplayPlan::Way::Reach
                              ? plan.arrival
                              : std::max(plan.arrival, plan.deadline) + kTieShare * plan.arrival;
    Candidate candidate{plan, decided + (plan.roll ? kRollPenalty : 0.0f)};
    // Ways that come too late are weighed only among themselves.
    if (!plan.inTime()) candidate.score += 1000.0f + (plan.arrival - plan.deadline);
    return candidate;
}

void consider(Candidate candidate, Candidate& best) {
    if (candidate.score < best.score) best = std::move(candidate);
}

void considerReach(const LevelView& view, const NavigationGrid& grid, const Line* line,
                   Candidate& best) {
    const glm::vec2 target = *view.target;
    const float touch = view.targetRadius + view.runner.radius;
    // The target's own spot when the grid lets the body there, else the nearest around it.
    std::optional<glm::vec2> goal;
    float shortest = kNever;
    if (grid.free(target)) {
        goal = target;
    } else {
        for (int i = 0; i < 16; ++i) {
            const float angle = static_cast<float>(i) * 3.14159265f / 8.0f;
            const glm::vec2 spot =
                target + (touch + 0.05f) * glm::vec2(std::cos(angle), std::sin(angle));
            const auto distance = grid.distanceTo(spot);
            if (distance && *distance < shortest) {
                shortest = *distance;
                goal = spot;
            }
        }
    }
    if (!goal || !grid.distanceTo(*goal)) return;
    AutoplayPlan plan;
    plan.way = AutoplayPlan::Way::Reach;
    plan.goal = target;
    plan.route = grid.routeTo(*goal);
    if (plan.route.empty()) return;
    plan.route.back() = target;
    // Touching is enough: the last `touch` metres need not be run.
    const float shorten = *goal == target ? touch : 0.0f;
    plan.deadline =
        line ? secondsUntilShotPasses(view, *line, line->toTarget - view.targetRadius) : kNever;
    plan.deadline -= kSpareSeconds;
    consider(timed(view, plan, -shorten / std::max(view.runner.runSpeed, 0.1f), 0.0f), best);
}

void considerLine(const LevelView& view, const NavigationGrid& grid, const Line& line,
                  Candidate& best) {
    const float last = std::min(line.end - view.runner.radius - kBulletReach,
                                line.toTarget - view.targetRadius - view.runner.radius);
    Candidate nearest;
    for (float along = kMuzzleRoom; along <= last; along += kLineStep) {
        const glm::vec2 spot = line.muzzle + along * line.direction;
        const auto distance = grid.distanceTo(spot);
        if (!distance) continue;
        AutoplayPlan plan;
        plan.way = AutoplayPlan::Way::StandInLine;
        plan.goal = spot;
        plan.deadline =
            secondsUntilShotPasses(view, line, along - view.runner.radius) - kSpareSeconds;
        // Cheap first: only the spots nearer than the best so far get a route.
        const float quickest = *distance / std::max(view.runner.runSpeed, 0.1f);
        if (nearest.score < kNever && nearest.plan.inTime() && quickest >= nearest.plan.arrival)
            continue;
        plan.route = grid.routeTo(spot);
        if (plan.route.empty()) continue;
        consider(timed(view, plan, 0.0f, 1.0f), nearest);
    }
    consider(nearest, best);
}

void considerBoxes(const LevelView& view, const NavigationGrid& grid, const Line& line,
                   Candidate& best) {
    for (std::size_t i = 0; i < view.boxes.size(); ++i) {
        const LevelView::Footprint& box = view.boxes[i];
        const float along = std::clamp(glm::dot(box.middle - line.muzzle, line.direction),
                                       kMuzzleRoom, line.end - kBulletReach);
        if (along <= kMuzzleRoom || along >= line.end) continue;
        const glm::vec2 onLine = line.muzzle + along * line.direction;
        const glm::vec2 push = onLine - box.middle;
        const float pushLength = glm::length(push) - kCoverDistance * 0.5f;
        if (pushLength <= 0.0f) continue;
        const glm::vec2 towards = push / glm::length(push);
        const float size = std::max(box.halfExtents.x, box.halfExtents.y);
        const glm::vec2 behind = box.middle - towards * (size + view.runner.radius + 0.2f);
        if (!grid.distanceTo(behind)) continue;
        // The box's own way must be clear of what stops people.
        bool clear = true;
        for (const auto& obstacle : view.obstacles) {
            if (!obstacle.blocksPeople) continue;
            const auto s = entryAlong(obstacle.footprint, box.middle, towards, size);
            if (s && *s < pushLength) clear = false;
        }
        if (!clear) continue;
        AutoplayPlan plan;
        plan.way = AutoplayPlan::Way::PushBox;
        plan.goal = behind;
        plan.box = i;
        plan.boxGoal = onLine;
        plan.route = grid.routeTo(behind);
        if (plan.route.empty()) continue;
        plan.deadline = secondsUntilShotPasses(view, line, along - size) - kSpareSeconds;
        const float pushSeconds =
            pushLength / std::max(view.runner.runSpeed * kPushSpeedShare, 0.1f);
        consider(timed(view, plan, pushSeconds, 1.0f), best);
    }
}

bool boxCovers(const LevelView& view, const Line& line) {
    for (const auto& box : view.boxes) {
        const float along = glm::dot(box.middle - line.muzzle, line.direction);
        if (along > 0.0f && along < line.end && distanceToLine(line, box.middle) < kCoverDistance)
            return true;
    }
    return false;
}

}  // namespace

const char* wayName(AutoplayPlan::Way way) {
    switch (way) {
        case AutoplayPlan::Way::Wait:
            return "wait";
        case AutoplayPlan::Way::Reach:
            return "reach";
        case AutoplayPlan::Way::StandInLine:
            return "stand-in-line";
        case AutoplayPlan::Way::PushBox:
            return "push-box";
        case AutoplayPlan::Way::Covered:
            return "covered";
    }
    return "wait";
}

float dashTravel(const LevelView::Runner& runner) {
    return runner.runSpeed * runner.dashDelay +
           (runner.runSpeed + runner.dashSpeed) * runner.dashSeconds;
}

float travelSeconds(const LevelView::Runner& runner, glm::vec2 from,
                    const std::vector<glm::vec2>& route, bool roll, float stopRoom) {
    const float speed = std::max(runner.runSpeed, 0.1f);
    // Starting from rest costs half the time it takes to reach full speed.
    float seconds = runner.acceleration > 0.0f ? speed / (2.0f * runner.acceleration) : 0.0f;
    const float dash = dashTravel(runner);
    const float dashTime = runner.dashDelay + runner.dashSeconds;
    const bool canRoll = roll && dash > 0.0f && runner.rollCost > 0.0f;
    float stamina = runner.stamina;
    glm::vec2 at = from;
    for (std::size_t i = 0; i < route.size(); ++i) {
        float leg = glm::length(route[i] - at);
        at = route[i];
        // Rolls keep clear of the leg's end where the route stops there.
        float rollable = i + 1 == route.size() ? leg - stopRoom : leg;
        while (canRoll && rollable >= dash) {
            if (stamina < runner.rollCost) {
                // Run on until the stamina for the next roll is back.
                if (runner.staminaPerSecond <= 0.0f) break;
                const float wait = (runner.rollCost - stamina) / runner.staminaPerSecond;
                if (wait * speed + dash > rollable) break;
                seconds += wait;
                leg -= wait * speed;
                rollable -= wait * speed;
                stamina = runner.rollCost;
            }
            seconds += dashTime;
            leg -= dash;
            rollable -= dash;
            stamina =
                std::min(runner.maxStamina, stamina - runner.rollCost +
                                                runner.staminaPerSecond *
                                                    std::max(0.0f, dashTime - runner.rollSeconds));
        }
        seconds += std::max(0.0f, leg) / speed;
        if (!canRoll) continue;
        stamina = std::min(runner.maxStamina,
                           stamina + runner.staminaPerSecond * std::max(0.0f, leg) / speed);
    }
    return seconds;
}

AutoplayPlan planLevel(const LevelView& view, const AutoplayPlan* current) {
    if (!view.player || !view.target) return {};
    NavigationGrid grid(view, view.runner.radius + NavigationGrid::kMargin);
    grid.spreadFrom(*view.player);
    const auto line = lineOfFire(view);
    if (line && line->end >= line->toTarget - view.targetRadius && boxCovers(view, *line)) {
        AutoplayPlan covered;
        covered.way = AutoplayPlan::Way::Covered;
        return covered;
    }
    Candidate best;
    considerReach(view, grid, line ? &*line : nullptr, best);
    if (line) {
        considerLine(view, grid, *line, best);
        considerBoxes(view, grid, *line, best);
    }
    if (best.score == kNever) return {};
    if (current && current->way == AutoplayPlan::Way::StandInLine &&
        best.plan.way == AutoplayPlan::Way::StandInLine &&
        glm::length(current->goal - best.plan.goal) > 0.5f) {
        // Another spot on the line, nearly as good: stay with the one already under way.
        AutoplayPlan kept = best.plan;
        const float keptSeconds = travelSeconds(view.runner, *view.player,
                                                grid.routeTo(current->goal), best.plan.roll, 1.0f);
        if (grid.distanceTo(current->goal) && keptSeconds <= best.plan.arrival + kSwitchGain &&
            keptSeconds <= best.plan.deadline) {
            kept.goal = current->goal;
            kept.route = grid.routeTo(current->goal);
            kept.arrival = keptSeconds;
            return kept;
        }
    }
    return best.plan;
}
