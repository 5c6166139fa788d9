// What the game's sound costs when a run opens a sound device: synthesising every effect and the
// fallback loops, composing the eight themes and writing them as MIDI, and the mixer's last step
// (the master bus's limiter) on one device buffer, which runs on the audio thread.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/audio/GameClipSamples.h"
#include "platform/audio/GameThemes.h"
#include "platform/audio/MasterLimiter.h"
#include "platform/audio/MidiFile.h"
#include "platform/audio/ThemeComposer.h"

namespace {

void BM_SynthesizeGameClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameClips::synthesizeAll());
}
BENCHMARK(BM_SynthesizeGameClips)->Unit(benchmark::kMillisecond);

void BM_ComposeAndWriteThemes(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& themed : GameClips::gameThemes())
            benchmark::DoNotOptimize(writeMidiFile(composeTheme(themed.theme)));
    }
}
BENCHMARK(BM_ComposeAndWriteThemes)->Unit(benchmark::kMillisecond);

// A buffer of 1024 stereo frames at the level where the limiter works on every frame.
void BM_MasterLimiterBuffer(benchmark::State& state) {
    std::vector<std::int16_t> buffer(2 * 1024);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<std::int16_t>(i % 64 < 32 ? 30000 : -30000);
    MasterLimiter limiter(44100, 0.89f, 0.25f, 2.0f);
    for (auto _ : state) {
        std::vector<std::int16_t> mix = buffer;
        limiter.process(mix.data(), 1024, 2);
        benchmark::DoNotOptimize(mix.data());
    }
}
BENCHMARK(BM_MasterLimiterBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
