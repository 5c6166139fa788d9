// One engine frame over N active behaviours, and over none, beside the same work written by
// hand as one virtual call per object. The engine resumes each behaviour's sequence through an
// indirect call, as the hand-written loop calls each object; the frame steps of the behaviours,
// all of one kind here, are called by name from one walk made for that kind.
//
// Both sides run in many short repetitions alike: on a shared machine the fastest of many is the
// figure least disturbed by others, and either side alone may land in a busy moment.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/HandWritten.h"
#include "bench/HeadlessEngine.h"
#include "core/Behaviour.h"
#include "core/GameObject.h"

namespace {

constexpr std::int64_t kFrameNanos = 16'667'000;

class Counter : public Behaviour {
public:
    std::int64_t frames = 0;
    std::int64_t ticks = 0;

    void start() override { startSequence(tick()); }
    void update() override { ++frames; }

private:
    Sequence tick() {
        for (;;) {
            co_await seconds(0.01f);
            ++ticks;
        }
    }
};

// The frame's fixed cost: no objects at all.
void BM_EmptyFrame(benchmark::State& state) {
    HeadlessEngine bare(kFrameNanos);
    for (auto _ : state) bare.frame();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameLoop(benchmark::State& state) {
    HeadlessEngine bare(kFrameNanos);
    std::vector<Counter*> counters;
    for (int i = 0; i < state.range(0); ++i)
        counters.push_back(&bare.engine().createObject("counter").add<Counter>());
    bare.frame();  // start-ups
    for (auto _ : state) bare.frame();
    benchmark::DoNotOptimize(counters.front()->ticks);
    state.counters["ticks/frame"] = static_cast<double>(counters.front()->ticks) /
                                    static_cast<double>(counters.front()->frames);
}
constexpr double kRepetitionSeconds = 0.1;
constexpr int kRepetitions = 25;
BENCHMARK(BM_FrameLoop)->Arg(1000)->MinTime(kRepetitionSeconds)->Repetitions(kRepetitions);

void BM_VirtualCallBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<HandWritten>> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(HandWritten::counter());
    const float delta = static_cast<float>(kFrameNanos) / 1e9f;
    for (auto _ : state) {
        for (const auto& object : objects) object->step(delta);
    }
    benchmark::DoNotOptimize(objects.front()->ticks());
}
BENCHMARK(BM_VirtualCallBaseline)
    ->Arg(1000)
    ->MinTime(kRepetitionSeconds)
    ->Repetitions(kRepetitions);

}  // namespace
