#pragma once

// Sound output that records what the game asked for, for headless runs and tests. Alone it opens
// no device and plays nothing; it has no clock, so a clip counts as playing until it is stopped,
// replaced or its voice is closed. Given a device to be heard on, it passes every call on to it
// as well and notes where in the device's output each sound begins. With the engine's clock it
// notes the frame of each event. Only the latest events are kept, so long runs stay small.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioDevice.h"

class Time;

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
        // The engine's frame, -1 without its clock.
        std::int64_t frame = -1;
        // The sample frame of the device's output where it begins, -1 when not heard.
        std::int64_t outputFrame = -1;
    };

    struct VoiceState {
        std::string source;
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        bool playing = false;
        Voice heard = kNoVoice;
    };

    RecordingAudioService() = default;
    // Also plays everything on `heard`, which it keeps.
    explicit RecordingAudioService(std::unique_ptr<AudioDevice> heard);
    RecordingAudioService(const RecordingAudioService&) = delete;
    RecordingAudioService& operator=(const RecordingAudioService&) = delete;

    [[nodiscard]] Voice openVoice(std::string_view label) override;
    void closeVoice(Voice voice) override;
    void play(Voice voice, const AudioClip& clip, bool loop, float volume) override;
    void playOneShot(Voice voice, const AudioClip& clip, float volume) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    [[nodiscard]] bool isPlaying(Voice voice) const override;
    void setListenerVolume(float volume) override;
    [[nodiscard]] float listenerVolume() const override { return listenerVolume_; }

    // Stamps each later event with the frame `time` counts.
    void stampFramesWith(const Time& time) { clock_ = &time; }
    [[nodiscard]] bool heard() const { return heard_ != nullptr; }

    [[nodiscard]] const std::deque<Event>& events() const { return events_; }
    // The kept events, oldest first; they are no longer kept.
    [[nodiscard]] std::vector<Event> takeEvents();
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
    std::unique_ptr<AudioDevice> heard_;
    const Time* clock_ = nullptr;
};
