#pragma once

// Sound output that opens no device and plays nothing: it records what the game asked for, for
// headless runs and tests. It has no clock, so a clip counts as playing until it is stopped,
// replaced or its voice is closed. Only the latest events are kept, so long runs stay small.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioService.h"

class RecordingAudioService final : public AudioService {
public:
    static constexpr std::size_t kKeptEvents = 4096;

    enum class Kind { Play, OneShot, Stop };

    struct Event {
        Kind kind;
        std::string source;
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        // A play that came while the voice was playing, cutting the old sound off.
        bool cutOff = false;
    };

    struct VoiceState {
        std::string source;
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        bool playing = false;
    };

    RecordingAudioService() = default;
    RecordingAudioService(const RecordingAudioService&) = delete;
    RecordingAudioService& operator=(const RecordingAudioService&) = delete;

    [[nodiscard]] Voice openVoice(std::string_view label) override;
    void closeVoice(Voice voice) override;
    void play(Voice voice, const AudioClip& clip, bool loop, float volume) override;
    void playOneShot(Voice voice, const AudioClip& clip, float volume) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    [[nodiscard]] bool isPlaying(Voice voice) const override;
    void setListenerVolume(float volume) override { listenerVolume_ = volume; }
    [[nodiscard]] float listenerVolume() const override { return listenerVolume_; }

    [[nodiscard]] const std::deque<Event>& events() const { return events_; }
    // Events of one source, oldest first.
    [[nodiscard]] std::vector<Event> eventsOf(std::string_view source) const;
    // The open voice of the source with this object path, or nullptr.
    [[nodiscard]] const VoiceState* voiceOf(std::string_view source) const;
    [[nodiscard]] int openVoices() const;

private:
    [[nodiscard]] bool isOpen(Voice voice) const;
    [[nodiscard]] VoiceState& state(Voice voice);
    void record(Event event);

    std::vector<std::optional<VoiceState>> voices_;
    std::deque<Event> events_;
    float listenerVolume_ = 1.0f;
};
