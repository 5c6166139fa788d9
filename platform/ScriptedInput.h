#pragma once

// Controls set by a scenario script, the tests or the autoplay bot. Presses last one frame; the
// movement stick keeps its position until moved again.

#include "core/InputSource.h"

class ScriptedInput final : public InputSource {
public:
    [[nodiscard]] bool backPressed() const override { return back_; }
    [[nodiscard]] glm::vec2 move() const override { return move_; }
    [[nodiscard]] bool rollPressed() const override { return roll_; }

    void pressBack() { back_ = true; }
    void pressRoll() { roll_ = true; }
    void setMove(glm::vec2 stick) { move_ = stick; }
    // Called after every frame: presses were seen by that frame.
    void endFrame() { back_ = roll_ = false; }

private:
    bool back_ = false;
    bool roll_ = false;
    glm::vec2 move_{0.0f};
};
