#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Peak of the rendered mix, a little under full scale.
constexpr float kHeadroom = 0.95f;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Weight of a partial at `frequency`: whole below the fade, nothing from the band's top.
double bandWeight(double frequency) {
    if (frequency <= Synth::kBandFade) return 1.0;
    if (frequency >= Synth::kBandTop) return 0.0;
    return (Synth::kBandTop - frequency) / (Synth::kBandTop - Synth::kBandFade);
}

// Amplitude of the k-th harmonic (k from 1) of a wave whose ideal form peaks at 1.
double harmonic(Wave wave, int k) {
    constexpr double pi = std::numbers::pi;
    switch (wave) {
        case Wave::Square:
            return k % 2 ? 4.0 / (pi * k) : 0.0;
        case Wave::Triangle:
            return k % 2 ? (((k - 1) / 2) % 2 ? -1.0 : 1.0) * 8.0 / (pi * pi * k * k) : 0.0;
        case Wave::Saw:
            return (k % 2 ? 2.0 : -2.0) / (pi * k);
        case Wave::Sine:
        case Wave::Noise:
            break;
    }
    return k == 1 ? 1.0 : 0.0;
}

// Sum of the wave's partials below the band's top at this phase (in cycles) and fundamental:
// sin(k x) by the Chebyshev recurrence, one sine and one cosine a sample.
double bandLimited(Wave wave, double phase, double frequency) {
    const double x = kTwoPi * phase;
    if (wave == Wave::Sine) return std::sin(x) * bandWeight(frequency);
    const double twoCos = 2.0 * std::cos(x);
    double previous = 0.0;
    double current = std::sin(x);
    double sum = 0.0;
    for (int k = 1; k * frequency < Synth::kBandTop; ++k) {
        sum += harmonic(wave, k) * bandWeight(k * frequency) * current;
        const double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

// A state-variable low-pass (topology-preserving: stable at any corner below half the rate).
class LowPass {
public:
    float step(float in, float g, float damping) {
        const float h = 1.0f / (1.0f + 2.0f * damping * g + g * g);
        const float high = (in - (2.0f * damping + g) * band_ - low_) * h;
        const float bandOut = g * high + band_;
        band_ = g * high + bandOut;
        const float lowOut = g * bandOut + low_;
        low_ = g * bandOut + lowOut;
        return lowOut;
    }

private:
    float band_ = 0.0f;
    float low_ = 0.0f;
};

}  // namespace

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
    if (first >= mix_.size()) return;
    const auto count =
        std::min(static_cast<std::size_t>(std::lround(note.length * rate)), mix_.size() - first);
    if (note.wave == Wave::Noise) {
        addNoise(note, first, count);
    } else {
        addTone(note, first, count);
    }
}

void Synth::addTone(const Note& note, std::size_t first, std::size_t count) {
    const auto rate = static_cast<double>(sampleRate_);
    const double from = note.frequency;
    const double to = note.endFrequency > 0.0f ? note.endFrequency : note.frequency;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double frequency = from + (to - from) * t / note.length;
        const auto sample = static_cast<float>(bandLimited(note.wave, phase, frequency));
        mix_[first + i] +=
            note.gain * note.envelope.level(static_cast<float>(t), note.length) * sample;
        phase += frequency / rate;
        phase -= std::floor(phase);
    }
}

void Synth::addNoise(const Note& note, std::size_t first, std::size_t count) {
    const auto rate = static_cast<float>(sampleRate_);
    const float to = note.endCutoff > 0.0f ? note.endCutoff : note.cutoff;
    // Three poles of two in a row: 36 dB an octave, so the top of the band stays empty.
    std::array<LowPass, 3> stages;
    const float damping = 1.0f / (2.0f * std::max(note.resonance, 0.5f));
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float corner = std::min(note.cutoff + (to - note.cutoff) * t / note.length, 9000.0f);
        const float g = std::tan(std::numbers::pi_v<float> * corner / rate);
        float sample = noise();
        for (std::size_t s = 0; s < stages.size(); ++s)
            sample = stages[s].step(sample, g, s == 0 ? damping : 0.7071f);
        mix_[first + i] += note.gain * note.envelope.level(t, note.length) * sample;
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
