/*
 * Checks and scales each request, then passes it to the platform's audio service under this
 * source's voice. The voice is opened on first need and kept until the object is destroyed, so
 * switching the object off and on reuses it.
 */
#include "core/AudioSource.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"

AudioService& AudioSource::output() const { return engine().services().audio; }

AudioService::Voice AudioSource::voice() {
    // An engine source on an inactive object stays silent.
    if (!gameObject().activeInHierarchy()) return AudioService::kNoVoice;
    // If none is free the field stays kNoVoice, and the next play asks again.
    if (voice_ == AudioService::kNoVoice) voice_ = output().openVoice(gameObject().path());
    return voice_;
}

void AudioSource::play() {
    if (clip.empty()) return;
    if (const auto id = voice(); id != AudioService::kNoVoice)
        output().play(id, clip, loop, volume_);
}

void AudioSource::playOneShot(const AudioClip& once, float volumeScale) {
    if (once.empty()) return;
    if (const auto id = voice(); id != AudioService::kNoVoice) {
        // A source at 0.5 with a scale of 0.9 plays at 0.45; products above 1 are cut to 1.
        output().playOneShot(id, once, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
    }
}

void AudioSource::stop() {
    if (voice_ != AudioService::kNoVoice) output().stop(voice_);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Before a voice exists the volume is only stored, and play passes it on later.
    if (voice_ != AudioService::kNoVoice) output().setVolume(voice_, volume_);
}

bool AudioSource::isPlaying() const {
    return voice_ != AudioService::kNoVoice && output().isPlaying(voice_);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    if (voice_ == AudioService::kNoVoice) return;
    output().closeVoice(voice_);
    voice_ = AudioService::kNoVoice;
}
