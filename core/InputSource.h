#pragma once

// The player's controls as the game reads them during a frame: what the frame's input said,
// taken up by the engine at the start of the frame. Presses last that one frame.

#include <glm/vec2.hpp>

#include "core/FrameInput.h"

class InputSource {
public:
    // Whether the back key (Escape on a desktop) went down during the current frame.
    [[nodiscard]] bool backPressed() const { return back_; }
    // Movement stick in the world's ground axes (x along x, y along z), each axis in [-1, 1].
    [[nodiscard]] glm::vec2 move() const { return move_; }
    // Whether the roll control went down during the current frame.
    [[nodiscard]] bool rollPressed() const { return roll_; }

    void take(const FrameInput& input) {
        back_ = input.back;
        roll_ = input.roll;
        move_ = input.stick;
    }

private:
    bool back_ = false;
    bool roll_ = false;
    glm::vec2 move_{0.0f};
};
