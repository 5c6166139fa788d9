#pragma once

// Sound output through SDL_mixer. Each voice is a reserved mixer channel; one-shots go to a
// shared pool of further channels; the listener volume is the mixer's master volume. Without a
// sound card it plays on SDL's dummy driver (with an info line), so the game runs the same,
// silent. Clips are added as PCM before they are played.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioService.h"
#include "platform/audio/Pcm.h"

class Log;
struct Mix_Chunk;

class SdlAudioService final : public AudioService {
public:
    static constexpr int kVoiceChannels = 16;
    static constexpr int kOneShotChannels = 16;

    explicit SdlAudioService(Log& log);
    SdlAudioService(const SdlAudioService&) = delete;
    SdlAudioService& operator=(const SdlAudioService&) = delete;
    ~SdlAudioService() override;

    // False when not even the dummy driver opened; every call then does nothing.
    [[nodiscard]] bool opened() const { return opened_; }
    // The SDL audio driver in use, empty when none opened.
    [[nodiscard]] std::string driver() const;

    void addClip(const AudioClip& clip, const Pcm& pcm);

    [[nodiscard]] Voice openVoice(std::string_view label) override;
    void closeVoice(Voice voice) override;
    void play(Voice voice, const AudioClip& clip, bool loop, float volume) override;
    void playOneShot(Voice voice, const AudioClip& clip, float volume) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    [[nodiscard]] bool isPlaying(Voice voice) const override;
    void setListenerVolume(float volume) override;
    [[nodiscard]] float listenerVolume() const override { return listenerVolume_; }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    [[nodiscard]] bool openDevice();
    [[nodiscard]] bool isOpen(Voice voice) const;
    [[nodiscard]] Mix_Chunk* chunk(const AudioClip& clip);

    Log& log_;
    bool opened_ = false;
    std::map<std::string, Chunk, std::less<>> clips_;
    std::array<bool, kVoiceChannels> voiceInUse_{};
    // Per channel: the voice whose one-shot it played last.
    std::vector<Voice> oneShotOwner_;
    float listenerVolume_ = 1.0f;
};
