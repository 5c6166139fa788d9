#pragma once

// A small synthesiser for the game's own sounds: notes of simple waves (or noise), each shaped by
// an envelope, mixed into a buffer of fixed length. The same notes always give the same samples.
//
// Everything it makes stays inside the audible band: the square, triangle and saw waves are
// sums of their harmonics that stop before 18 kHz (whatever the pitch, also while it slides), and
// noise passes a steep low-pass filter, so nothing folds back from above half the sample rate.

#include <cstdint>
#include <vector>

#include "platform/audio/Envelope.h"
#include "platform/audio/Pcm.h"

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
    float start = 0.0f;
    float length = 0.1f;
    float frequency = 440.0f;
    // Slides linearly to this frequency over the note; 0 keeps `frequency`.
    float endFrequency = 0.0f;
    Wave wave = Wave::Sine;
    float gain = 0.5f;
    Envelope envelope;
    // Noise only: the low-pass filter's corner in Hz, sliding to `endCutoff` (0 keeps it), and
    // its resonance (0.5 smooth, towards 10 a whistle at the corner).
    float cutoff = 6000.0f;
    float endCutoff = 0.0f;
    float resonance = 0.5f;
};

// Equal-tempered frequency of a MIDI note number (69 is A4, 440 Hz).
[[nodiscard]] float midiFrequency(int note);

class Synth {
public:
    // The highest partial a wave keeps, and where partials start fading towards it.
    static constexpr double kBandTop = 18000.0;
    static constexpr double kBandFade = 15000.0;

    explicit Synth(float seconds, int sampleRate = 44100);

    // Mixes the note in; the part past the buffer's end is dropped.
    void add(const Note& note);
    // The mix as 16-bit samples, scaled down first if it would clip.
    [[nodiscard]] Pcm render() const;

private:
    [[nodiscard]] float noise();
    void addTone(const Note& note, std::size_t first, std::size_t count);
    void addNoise(const Note& note, std::size_t first, std::size_t count);

    int sampleRate_;
    std::vector<float> mix_;
    std::uint32_t noiseState_ = 0x2545F491u;
};
