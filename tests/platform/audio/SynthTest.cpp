/*
 * Renders short notes and measures the samples: pitch by counting zero crossings, loudness by RMS
 * and peak, bandwidth by the share of energy above 18 kHz. Notes are added to a Synth of a fixed
 * length, and render() then mixes them into one buffer. The envelope and the note-to-frequency
 * formula are checked directly, without rendering.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/Synth.h"
#include "tests/platform/audio/AudioSpectrum.h"

namespace {

int peak(const Pcm& pcm) { return peakOf(pcm.samples); }

// Sign changes from negative to non-negative: one per cycle of a pure tone.
int risingCrossings(const Pcm& pcm, std::size_t from, std::size_t to) {
    int crossings = 0;
    // Compares each sample with the one before, so it starts one past `from`. Each crossing adds
    // 1.
    for (std::size_t i = from + 1; i < to; ++i)
        crossings += pcm.samples[i - 1] < 0 && pcm.samples[i] >= 0;
    return crossings;
}

// A note from time 0 with a fixed pitch: an end frequency of 0 means no slide. The envelope holds
// full level apart from 1 ms ramps at both ends, so measured loudness stays close to that of the
// bare wave.
Note steady(Wave wave, float frequency, float length, float gain) {
    return {0.0f, length, frequency, 0.0f, wave, gain, Envelope{0.001f, 0.0f, 1.0f, 0.001f}};
}

}  // namespace

TEST(SynthTest, BufferHasTheAskedLengthAndNotesPastItsEndAreCut) {
    Synth synth(0.5f, 8000);
    // Would last until 1.4 s, but the buffer ends at 0.5 s: 4000 samples at 8000 Hz, with the note
    // starting at sample 3200.
    synth.add({0.4f, 1.0f, 440.0f, 0.0f, Wave::Sine, 0.5f, Envelope{}});
    const Pcm pcm = synth.render();
    EXPECT_EQ(pcm.samples.size(), 4000u);
    EXPECT_EQ(pcm.sampleRate, 8000);
    EXPECT_DOUBLE_EQ(pcm.seconds(), 0.5);
    EXPECT_TRUE(std::all_of(pcm.samples.begin(), pcm.samples.begin() + 3200, [](std::int16_t s) {
        return s == 0;
    })) << "nothing before the note's start";
}

TEST(SynthTest, EveryWaveHasItsFrequencyAndLoudness) {
    struct Case {
        Wave wave;
        // RMS of the ideal wave of peak 1.
        double rms;
    };
    for (const Case& c :
         {Case{Wave::Sine, std::sqrt(0.5)}, Case{Wave::Square, 1.0},
          Case{Wave::Triangle, std::sqrt(1.0 / 3.0)}, Case{Wave::Saw, std::sqrt(1.0 / 3.0)}}) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        Synth synth(1.0f);
        synth.add(steady(c.wave, 440.0f, 1.0f, 0.5f));
        const Pcm pcm = synth.render();
        // One second at 440 Hz; the ramps and the buffer's edges may cost a crossing or two.
        EXPECT_NEAR(risingCrossings(pcm, 0, pcm.samples.size()), 440, 2);
        // For the sine, 0.5 * 0.707 is about 0.354. The ramps account for part of the tolerance.
        EXPECT_NEAR(rmsOf(pcm.samples), 0.5 * c.rms, 0.01);
    }
}

TEST(SynthTest, HighAndSlidingNotesKeepNothingAboveTheAudibleBand) {
    // Naive square and saw waves at these pitches put a few percent of their energy above 18 kHz,
    // part of it folded back from beyond half the sample rate.
    struct Case {
        Wave wave;
        float from;
        float to;
    };
    for (const Case& c : {Case{Wave::Square, 3000.0f, 0.0f}, Case{Wave::Saw, 5000.0f, 0.0f},
                          Case{Wave::Saw, 200.0f, 9000.0f}, Case{Wave::Triangle, 7000.0f, 300.0f},
                          Case{Wave::Noise, 0.0f, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        Synth synth(0.5f);
        Note note = steady(c.wave, c.from, 0.5f, 0.5f);
        note.endFrequency = c.to;
        note.cutoff = 20000.0f;
        synth.add(note);
        const Pcm pcm = synth.render();
        // A synth that simply dropped such notes would pass the energy check, so they must also be
        // heard.
        EXPECT_GT(rmsOf(pcm.samples), 0.05);
        EXPECT_LT(energyAbove(pcm.samples, pcm.sampleRate, 18000.0), 1e-5);
    }
}

TEST(SynthTest, SlidesMoveThePitchAcrossTheNote) {
    Synth synth(1.0f);
    synth.add({0.0f, 1.0f, 200.0f, 600.0f, Wave::Sine, 0.5f, Envelope{0.001f, 0.0f, 1.0f, 0.001f}});
    const Pcm pcm = synth.render();
    const std::size_t tenth = pcm.samples.size() / 10;
    // Mean frequency over the first and the last tenth: about 220 Hz and 580 Hz.
    EXPECT_NEAR(risingCrossings(pcm, 0, tenth), 22, 2);
    EXPECT_NEAR(risingCrossings(pcm, pcm.samples.size() - tenth, pcm.samples.size()), 58, 2);
}

TEST(SynthTest, EnvelopeRisesDecaysHoldsAndReleases) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s. The release lies inside the
    // note's length of 1 s, so it starts at 0.6 s.
    const Envelope envelope{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        float t;
        float level;
    };
    // At 0.2 s the decay from 1 to 0.5 is half done, giving 0.75; at 0.8 s the release from 0.5 to
    // 0 is half done, giving 0.25. Times outside the note give 0.
    for (const Case& c : {Case{-0.1f, 0.0f}, Case{0.0f, 0.0f}, Case{0.05f, 0.5f}, Case{0.1f, 1.0f},
                          Case{0.2f, 0.75f}, Case{0.4f, 0.5f}, Case{0.8f, 0.25f}, Case{1.0f, 0.0f},
                          Case{1.5f, 0.0f}}) {
        EXPECT_NEAR(envelope.level(c.t, 1.0f), c.level, 1e-5f) << "at " << c.t;
    }
}

TEST(SynthTest, LoudMixesAreScaledBelowFullScaleAndQuietOnesLeftAlone) {
    Synth loud(0.2f);
    // Four equal sines in step add up to 3.6 times full scale, so the mix has to be scaled down.
    for (int i = 0; i < 4; ++i) loud.add(steady(Wave::Sine, 100.0f, 0.2f, 0.9f));
    const int loudPeak = peak(loud.render());
    EXPECT_LT(loudPeak, 32767);
    EXPECT_GT(loudPeak, 30000);

    Synth quiet(0.2f);
    quiet.add(steady(Wave::Sine, 100.0f, 0.2f, 0.25f));
    // The peak stays at the gain asked for, about 8192, so quiet mixes are not raised to full
    // scale either.
    EXPECT_NEAR(peak(quiet.render()), 0.25 * 32767, 2);
}

TEST(SynthTest, NoiseIsAudibleAndTheSameOnEveryRun) {
    const auto render = [] {
        Synth synth(0.1f);
        synth.add(steady(Wave::Noise, 0.0f, 0.1f, 0.5f));
        return synth.render();
    };
    const Pcm first = render();
    // Each call builds a new Synth, so the noise must not depend on anything left over from an
    // earlier one.
    EXPECT_EQ(first.samples, render().samples);
    EXPECT_GT(rmsOf(first.samples), 0.1);
    // More than 150 in 0.1 s is over 1500 a second.
    EXPECT_GT(risingCrossings(first, 0, first.samples.size()), 150) << "noise, not a low tone";
}

TEST(SynthTest, MidiNotesAreEqualTempered) {
    EXPECT_FLOAT_EQ(midiFrequency(69), 440.0f);
    EXPECT_FLOAT_EQ(midiFrequency(81), 880.0f);
    // Nine semitones below 440 Hz: 440 * 2^(-9/12) is about 261.63.
    EXPECT_NEAR(midiFrequency(60), 261.63f, 0.01f);
}
