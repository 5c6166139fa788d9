#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Peak of the rendered mix, a little under full scale.
constexpr float kHeadroom = 0.95f;

float oscillator(Wave wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
        case Wave::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle:
            return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
        case Wave::Saw:
            return static_cast<float>(2.0 * cycle - 1.0);
        case Wave::Noise:
            break;
    }
    return 0.0f;
}

}  // namespace

float Envelope::level(float t, float length) const {
    if (t < 0.0f || t >= length) return 0.0f;
    float value = sustain;
    if (t < attack) {
        value = t / attack;
    } else if (t < attack + decay) {
        value = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    }
    const float left = length - t;
    if (left < release) value *= left / release;
    return value;
}

float midiFrequency(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

Synth::Synth(float seconds, int sampleRate)
    : sampleRate_(sampleRate),
      mix_(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.0f) {}

float Synth::noise() {
    // xorshift32: cheap, and the same sequence on every run.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

void Synth::add(const Note& note) {
    const auto rate = static_cast<float>(sampleRate_);
    const auto first = static_cast<std::size_t>(std::lround(note.start * rate));
    const auto count = static_cast<std::size_t>(std::lround(note.length * rate));
    const float endFrequency = note.endFrequency > 0.0f ? note.endFrequency : note.frequency;
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < mix_.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float sample = note.wave == Wave::Noise ? noise() : oscillator(note.wave, phase);
        mix_[first + i] += note.gain * note.envelope.level(t, note.length) * sample;
        const float frequency = note.frequency + (endFrequency - note.frequency) * t / note.length;
        phase += frequency / rate;
    }
}

Pcm Synth::render() const {
    float peak = 0.0f;
    for (float sample : mix_) peak = std::max(peak, std::abs(sample));
    const float scale = peak > kHeadroom ? kHeadroom / peak : 1.0f;
    Pcm pcm{sampleRate_, {}};
    pcm.samples.reserve(mix_.size());
    for (float sample : mix_) {
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(sample * scale * 32767.0f)));
    }
    return pcm;
}
