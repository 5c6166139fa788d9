#pragma once

// What the autoplay player means to do in a level's play phase: which way it wins, where it
// goes and by what route, and whether it can be there before the gun's earliest shot.

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

struct AutoplayPlan {
    enum class Way {
        // Nothing wins any more (or nothing is known yet): stand still.
        Wait,
        // Touch the target before the shot.
        Reach,
        // Stand on the line of fire between the muzzle and the target.
        StandInLine,
        // Push a box onto that line.
        PushBox,
        // A box already stands on the line: keep out of its way.
        Covered,
    };

    Way way = Way::Wait;
    // Where the character goes: the target, a spot on the line, or behind the box to push.
    glm::vec2 goal{0.0f};
    // The corners of the route there, `goal` last.
    std::vector<glm::vec2> route;
    // For PushBox: which of the view's boxes, and where on the line it goes.
    std::size_t box = 0;
    glm::vec2 boxGoal{0.0f};
    // Estimated seconds to be done, and to the gun's earliest shot.
    float arrival = 0.0f;
    float deadline = 0.0f;
    // Whether rolls are needed to be done in time.
    bool roll = false;

    [[nodiscard]] bool inTime() const { return arrival <= deadline; }
};

// "wait", "reach", "stand-in-line", "push-box" or "covered".
[[nodiscard]] const char* wayName(AutoplayPlan::Way way);
