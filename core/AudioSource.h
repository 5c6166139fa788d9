#pragma once

// A sound emitter on an object. `clip`, `loop` and `playOnAwake` are read when it plays;
// with `playOnAwake` it plays its clip each time its object becomes active. Deactivating or
// destroying the object stops it. The source takes a platform voice the first time it plays.

#include "core/AudioClip.h"
#include "core/AudioService.h"
#include "core/Behaviour.h"

class AudioSource final : public Behaviour {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = true;

    // Plays `clip` from its start, cutting off what this source was playing.
    void play();
    // Plays `once` over what is playing, at `volumeScale` times the source's volume.
    void playOneShot(const AudioClip& once, float volumeScale = 1.0f);
    void stop();

    [[nodiscard]] float volume() const { return volume_; }
    // Clamped to 0..1; changes the sound already playing.
    void setVolume(float volume);
    [[nodiscard]] bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    [[nodiscard]] AudioService& output() const;
    // Opens the voice on first use; kNoVoice while inactive or when the platform has none free.
    [[nodiscard]] AudioService::Voice voice();

    float volume_ = 1.0f;
    AudioService::Voice voice_ = AudioService::kNoVoice;
};
