#pragma once

// Sound output through SDL_mixer. Each voice is a reserved mixer channel; one-shots go to a
// shared pool of further channels; the listener volume scales both and the music. Without a
// sound card it plays on SDL's dummy driver (with an info line), so the game runs the same,
// silent. Clips are added as PCM before they are played. A clip added as music as well (a
// Standard MIDI File) plays through SDL_mixer's MIDI synthesiser on its one music stream: the
// latest voice to play music owns it; when the music cannot be loaded, the clip's PCM plays.
// The master bus ends in a limiter, so effects over music never clip.

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioDevice.h"
#include "platform/audio/MasterLimiter.h"
#include "platform/audio/Pcm.h"

class Log;
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class SdlAudioService final : public AudioDevice {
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
    // `clip` plays the sound added for `source`, whose samples are kept once for both; nothing
    // when `source` has none.
    void addClipSharing(const AudioClip& clip, const AudioClip& source);
    // A Standard MIDI File for `clip`, played with the SoundFont useSoundFont set.
    void addMusic(const AudioClip& clip, std::vector<std::uint8_t> midi);
    // The SoundFont file every MIDI plays with (SDL_mixer keeps one for the whole process).
    static void useSoundFont(const std::string& soundFont);

    // Sample frames the mixer has handed to the device since it opened: where a sound played now
    // begins in what the device outputs (SDL's disk driver writes exactly that to its file).
    [[nodiscard]] std::int64_t mixedFrames() const override { return mixedFrames_.load(); }
    static constexpr int kSampleRate = 44100;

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
    // Shared by the clips that play the same sound.
    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct FreeMusic {
        void operator()(Mix_Music* music) const;
    };
    using Music = std::unique_ptr<Mix_Music, FreeMusic>;

    // The mixer's last step, on the audio thread: limits the mix and counts it.
    static void finishMix(void* service, std::uint8_t* stream, int bytes);

    [[nodiscard]] bool openDevice();
    [[nodiscard]] bool isOpen(Voice voice) const;
    [[nodiscard]] Mix_Chunk* chunk(const AudioClip& clip);
    // False when the clip has no music or its music does not load (logged once; the clip's PCM
    // plays from then on).
    [[nodiscard]] bool playMusic(Voice voice, const AudioClip& clip, bool loop, float volume);
    void stopMusic();
    void applyMusicVolume();

    Log& log_;
    bool opened_ = false;
    std::map<std::string, Chunk, std::less<>> clips_;
    std::array<bool, kVoiceChannels> voiceInUse_{};
    // Per channel: the voice whose one-shot it played last.
    std::vector<Voice> oneShotOwner_;
    float listenerVolume_ = 1.0f;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> music_;
    Music playingMusic_;
    Voice musicVoice_ = kNoVoice;
    float musicVolume_ = 1.0f;
    MasterLimiter limiter_;
    std::atomic<std::int64_t> mixedFrames_{0};
};
