/*
 * Keeps a table of voices, whose index is the handle callers hold, and a bounded log of what was
 * asked of them. Calls on a voice go through its slot, which also holds the device's own handle
 * when there is a device. Play, one-shot and stop update the slot where needed, pass the call on,
 * then log it through record(); volume changes leave no event.
 */
#include "core/RecordingAudioService.h"

#include <algorithm>

#include "core/Require.h"
#include "core/Time.h"

RecordingAudioService::RecordingAudioService(std::unique_ptr<AudioDevice> heard)
    : heard_(std::move(heard)) {}

AudioService::Voice RecordingAudioService::openVoice(std::string_view label) {
    // The first closed slot is used again before the table grows, and open voices never change
    // index: with 0, 1 and 2 open, closing 1 makes the next voice 1. An old handle can therefore
    // come to mean a newer voice.
    auto slot = std::find(voices_.begin(), voices_.end(), std::nullopt);
    if (slot == voices_.end()) slot = voices_.insert(voices_.end(), std::nullopt);
    VoiceState opened;
    opened.source = std::string(label);
    if (heard_) opened.heard = heard_->openVoice(label);
    *slot = std::move(opened);
    return static_cast<Voice>(slot - voices_.begin());
}

bool RecordingAudioService::isOpen(Voice voice) const {
    return voice >= 0 && static_cast<std::size_t>(voice) < voices_.size() &&
           voices_[static_cast<std::size_t>(voice)].has_value();
}

RecordingAudioService::VoiceState& RecordingAudioService::state(Voice voice) {
    require(isOpen(voice), "audio voice is not open");
    return *voices_[static_cast<std::size_t>(voice)];
}

void RecordingAudioService::closeVoice(Voice voice) {
    require(isOpen(voice), "audio voice is not open");
    // The device's voice goes first, since resetting the slot discards the only handle to it.
    if (heard_) heard_->closeVoice(state(voice).heard);
    voices_[static_cast<std::size_t>(voice)].reset();
}

void RecordingAudioService::record(Event event) {
    // Callers leave both frame fields at -1; they are filled here, each only when its source
    // exists.
    if (clock_) event.frame = clock_->frameCount();
    if (heard_) event.outputFrame = heard_->mixedFrames();
    events_.push_back(std::move(event));
    if (events_.size() > kKeptEvents) events_.pop_front();
}

void RecordingAudioService::play(Voice voice, const AudioClip& clip, bool loop, float volume) {
    VoiceState& v = state(voice);
    // Must be read before the flag is set below. One-shots never set that flag, so a play after
    // one isn't counted as cutting it off.
    const bool cutOff = v.playing;
    v.clip = clip.name;
    v.loop = loop;
    v.volume = volume;
    v.playing = true;
    if (heard_) heard_->play(v.heard, clip, loop, volume);
    record({Kind::Play, v.source, clip.name, loop, volume, cutOff});
}

void RecordingAudioService::playOneShot(Voice voice, const AudioClip& clip, float volume) {
    const VoiceState& v = state(voice);
    if (heard_) heard_->playOneShot(v.heard, clip, volume);
    record({Kind::OneShot, v.source, clip.name, false, volume, false});
}

void RecordingAudioService::stop(Voice voice) {
    VoiceState& v = state(voice);
    v.playing = false;
    if (heard_) heard_->stop(v.heard);
    // The slot keeps its clip after stopping, so the event can name it; the name is empty if the
    // voice never played one.
    record({Kind::Stop, v.source, v.clip, v.loop, v.volume, false});
}

void RecordingAudioService::setVolume(Voice voice, float volume) {
    VoiceState& v = state(voice);
    v.volume = volume;
    if (heard_) heard_->setVolume(v.heard, volume);
}

void RecordingAudioService::setListenerVolume(float volume) {
    listenerVolume_ = volume;
    if (heard_) heard_->setListenerVolume(volume);
}

std::vector<RecordingAudioService::Event> RecordingAudioService::takeEvents() {
    std::vector<Event> taken(std::make_move_iterator(events_.begin()),
                             std::make_move_iterator(events_.end()));
    // The events' strings have been moved out, so the emptied entries must go.
    events_.clear();
    return taken;
}

bool RecordingAudioService::isPlaying(Voice voice) const {
    return isOpen(voice) && voices_[static_cast<std::size_t>(voice)]->playing;
}

std::vector<RecordingAudioService::Event> RecordingAudioService::eventsOf(
    std::string_view source) const {
    std::vector<Event> matching;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(matching),
                 [source](const Event& event) { return event.source == source; });
    return matching;
}

const RecordingAudioService::VoiceState* RecordingAudioService::voiceOf(
    std::string_view source) const {
    for (const auto& voice : voices_) {
        // Among open voices with the same label the lowest slot wins. The pointer leads into the
        // table, so opening another voice may invalidate it.
        if (voice && voice->source == source) return &*voice;
    }
    return nullptr;
}

int RecordingAudioService::openVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const auto& voice) { return voice.has_value(); }));
}
