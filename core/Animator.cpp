/*
 * Starting a state picks its clip and keeps the pose shown at that moment; animate then samples
 * the clip and fades over from the kept pose.
 */
#include "core/Animator.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/HumanoidClips.h"
#include "core/Log.h"

Animator::Animator(std::vector<std::string> states)
    : states_(std::move(states)), clip_(&idleClip()), pose_(clip_->sample(0.0f)) {}

void Animator::play(std::string_view state) {
    if (std::ranges::find(states_, state) == states_.end()) {
        engine().services().log.error("Animator on " + gameObject().path() + ": no state named \"" +
                                      std::string(state) + "\"");
        return;
    }
    current_ = state;
    startTime_ = engine().time().time();
    const AnimationClip* clip = humanoidClip(state);
    // A known state without a clip of its own plays the idle one.
    clip_ = clip ? clip : &idleClip();
    clipSeconds_ = 0.0f;
    // This may itself be a half-blended pose, so a quick change of state does not jump.
    blendFrom_ = pose_;
    blendLeft_ = kBlendSeconds;
}

void Animator::animate(float seconds, float groundSpeed, float stride) {
    // With a travel of 2 m and a stride of 1, half a second at 4 m/s covers 2 m, one whole pass.
    if (clip_->travel > 0.0f) {
        // As far through the clip as the figure has come over the ground.
        clipSeconds_ += seconds * groundSpeed / (clip_->travel * stride) * clip_->duration;
    } else {
        clipSeconds_ += seconds;
    }
    pose_ = clip_->sample(clipSeconds_);
    if (blendLeft_ <= 0.0f) return;
    blendLeft_ = std::max(blendLeft_ - seconds, 0.0f);
    const float along = 1.0f - blendLeft_ / kBlendSeconds;
    pose_ = blend(blendFrom_, pose_, along * along * (3.0f - 2.0f * along));
}
