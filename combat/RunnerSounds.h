#pragma once

// The sounds of the player character's own body: a footstep each stride while it runs on the
// ground (a lighter step and a quieter one at low speed, a harder one near full speed, the
// strides longer the faster it goes) and a whoosh when a roll starts. It listens to the runner
// controller and the rigid body of its object and plays on its object's audio source.

#include "core/AudioClip.h"
#include "core/Behaviour.h"
#include "core/Ref.h"

class AudioSource;
class Rigidbody;
class RunnerController;

class RunnerSounds : public Behaviour {
public:
    // Slower than this (m/s) the character stands or shuffles: no steps.
    static constexpr float kSilentBelow = 0.5f;
    // From this share of the run speed a step is a running one.
    static constexpr float kRunningShare = 0.6f;

    AudioClip walkStep;
    AudioClip runStep;
    AudioClip rollSound;

    void start() override;
    void update() override;

    // Metres between two steps at this speed.
    [[nodiscard]] static float strideAt(float speed, float runSpeed);

private:
    void play(const AudioClip& clip, float volume);

    Ref<AudioSource> source_;
    Ref<Rigidbody> body_;
    Ref<RunnerController> runner_;
    // Distance run since the last step.
    float travelled_ = 0.0f;
    bool wasRolling_ = false;
};
