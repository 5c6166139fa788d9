/*
 * Each frame adds up the distance the body covers over the ground and plays a step when it fills a
 * stride, and plays the roll sound on the first frame a roll is seen. The sibling components are
 * looked up once, in start. Without a controller or body update does nothing.
 */
#include "combat/RunnerSounds.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/RunnerController.h"
#include "core/AudioSource.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"
#include "core/Time.h"

void RunnerSounds::start() {
    if (auto* source = gameObject().get<AudioSource>()) source_ = *source;
    if (auto* body = gameObject().get<Rigidbody>()) body_ = *body;
    if (auto* runner = gameObject().get<RunnerController>()) runner_ = *runner;
}

float RunnerSounds::strideAt(float speed, float runSpeed) {
    // Without a run speed the share is 1, which also avoids dividing by zero. At 3 m/s of 6 the
    // share is 0.5 and the stride 0.5 + 0.6 = 1.1 m.
    const float share = runSpeed > 0.0f ? std::clamp(speed / runSpeed, 0.0f, 1.0f) : 1.0f;
    return 0.5f + 1.2f * share;
}

void RunnerSounds::play(const AudioClip& clip, float volume) {
    if (AudioSource* source = source_.get()) source->playOneShot(clip, volume);
}

void RunnerSounds::update() {
    RunnerController* runner = runner_.get();
    Rigidbody* body = body_.get();
    if (!runner || !body) return;
    const bool rolling = runner->rolling();
    if (rolling && !wasRolling_) play(rollSound, 0.9f);
    wasRolling_ = rolling;

    const glm::vec3 velocity = body->velocity();
    const float speed = glm::length(glm::vec2(velocity.x, velocity.z));
    if (rolling || !runner->grounded || speed < kSilentBelow) {
        // The first step after a stop comes half a stride in.
        travelled_ = strideAt(speed, runner->tuning.runSpeed) / 2.0f;
        return;
    }
    travelled_ += speed * time().deltaTime();
    const float stride = strideAt(speed, runner->tuning.runSpeed);
    if (travelled_ < stride) return;
    // Carries the overshoot into the next stride: 1.15 m run at a stride of 1.1 leaves 0.05.
    travelled_ -= stride;
    const float runSpeed = std::max(runner->tuning.runSpeed, kSilentBelow);
    const float share = std::clamp(speed / runSpeed, 0.0f, 1.0f);
    play(share >= kRunningShare ? runStep : walkStep, 0.35f + 0.45f * share);
}
