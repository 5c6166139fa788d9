#pragma once

// Plays a figure's animation states by name. The states a figure knows are set when its scene is
// built; each plays the humanoid clip of its name (HumanoidClips), and a new state blends in
// from the pose before it over kBlendSeconds. After the frame's after-update step the engine
// moves every animator on (animate), so the pose is the same headless and in a window.
// A figure shows its idle pose until a state is played.

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/SkeletonPose.h"

struct AnimationClip;

class Animator final : public Component {
public:
    static constexpr float kBlendSeconds = 0.15f;

    explicit Animator(std::vector<std::string> states);

    // Starts `state` from its beginning, again if it is already playing. A name the figure does
    // not know is logged as an error and the current state goes on.
    void play(std::string_view state);

    // Empty until a state has been played.
    [[nodiscard]] const std::string& currentState() const { return current_; }
    // Scaled game time, in seconds, at which the current state started.
    [[nodiscard]] double stateStartTime() const { return startTime_; }
    [[nodiscard]] const std::vector<std::string>& states() const { return states_; }

    // The pose the last animate step left, for the common build (the rest pose before it).
    [[nodiscard]] const SkeletonPose& pose() const { return pose_; }
    // Moves the motion on by `seconds` of game time. `groundSpeed`: metres a second the figure
    // travels over the ground, which a travelling clip (the run) is played to match, so its
    // feet hold still on the ground; `stride`: the figure's height over the common build's.
    void animate(float seconds, float groundSpeed, float stride = 1.0f);

private:
    std::vector<std::string> states_;
    std::string current_;
    double startTime_ = 0.0;
    const AnimationClip* clip_;
    float clipSeconds_ = 0.0f;
    SkeletonPose pose_;
    SkeletonPose blendFrom_;
    float blendLeft_ = 0.0f;
};
