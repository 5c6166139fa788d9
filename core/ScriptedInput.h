#pragma once

// Frame input set by a scenario script, the tests or the window's devices, handed to the engine
// one frame at a time. Presses and actions go with the next frame; the movement stick keeps its
// position until moved again; frames are `frameNanos` long.

#include <cstdint>
#include <utility>

#include "core/FrameInputSource.h"

class ScriptedInput final : public FrameInputSource {
public:
    static constexpr std::int64_t kDefaultFrameNanos = 16'667'000;

    [[nodiscard]] FrameInput nextInput(const Engine&) override {
        FrameInput input{.frameNanos = frameNanos_,
                         .stick = move_,
                         .back = std::exchange(back_, false),
                         .roll = std::exchange(roll_, false),
                         .actions = std::exchange(actions_, {})};
        return input;
    }

    void pressBack() { back_ = true; }
    void pressRoll() { roll_ = true; }
    // In the world's ground axes.
    void setMove(glm::vec2 stick) { move_ = stick; }
    [[nodiscard]] glm::vec2 move() const { return move_; }
    void add(FrameAction action) { actions_.push_back(std::move(action)); }
    void setFrameNanos(std::int64_t frameNanos) { frameNanos_ = frameNanos; }

private:
    std::int64_t frameNanos_ = kDefaultFrameNanos;
    bool back_ = false;
    bool roll_ = false;
    glm::vec2 move_{0.0f};
    std::vector<FrameAction> actions_;
};
