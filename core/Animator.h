#pragma once

// Plays a figure's animation states by name. The states a figure knows are set when its scene is
// built; the renderer poses the figure from the current state and how long it has been playing.
// A figure shows its resting pose until a state is played.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Component.h"

class Animator final : public Component {
public:
    explicit Animator(std::vector<std::string> states) : states_(std::move(states)) {}

    // Starts `state` from its beginning, again if it is already playing. A name the figure does
    // not know is logged as an error and the current state goes on.
    void play(std::string_view state);

    // Empty until a state has been played.
    [[nodiscard]] const std::string& currentState() const { return current_; }
    // Scaled game time, in seconds, at which the current state started.
    [[nodiscard]] double stateStartTime() const { return startTime_; }
    [[nodiscard]] const std::vector<std::string>& states() const { return states_; }

private:
    std::vector<std::string> states_;
    std::string current_;
    double startTime_ = 0.0;
};
