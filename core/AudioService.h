#pragma once

// The platform's sound output. Every audio source that has played owns one voice: a slot that
// plays one clip at a time from its start (a new play cuts off the old one), with one-shots
// layered over it. Volumes run from 0 to 1; the listener volume scales every voice. A clip the
// platform does not know gives one error line and plays nothing.

#include <string_view>

#include "core/AudioClip.h"

class AudioService {
public:
    using Voice = int;
    static constexpr Voice kNoVoice = -1;

    virtual ~AudioService() = default;

    // `label` names the voice's source in logs and recordings. kNoVoice when none is free.
    [[nodiscard]] virtual Voice openVoice(std::string_view label) = 0;
    virtual void closeVoice(Voice voice) = 0;

    // From the clip's start; `loop` repeats it until stopped.
    virtual void play(Voice voice, const AudioClip& clip, bool loop, float volume) = 0;
    // Once, over whatever the voice is playing.
    virtual void playOneShot(Voice voice, const AudioClip& clip, float volume) = 0;
    // Stops the voice's clip and its one-shots.
    virtual void stop(Voice voice) = 0;
    // Takes effect on the sound already playing.
    virtual void setVolume(Voice voice, float volume) = 0;
    [[nodiscard]] virtual bool isPlaying(Voice voice) const = 0;

    virtual void setListenerVolume(float volume) = 0;
    [[nodiscard]] virtual float listenerVolume() const = 0;
};
