// The game's start: the real binary from process start to its first menu frame on a fresh data
// directory, headless and in a window, with its peak memory; and the load of a gameplay scene
// from the menu.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "platform/HeadlessPlatform.h"
#include "saved_state/PreferenceKeys.h"
#include "scenes/GameBuildList.h"
#include "scenes/GameContent.h"

namespace {

// Runs the binary to its first menu frame, headless or in a window on SDL's offscreen driver
// (whose first frame is then written out as a picture, the only way a window opens there); its
// own peak resident memory in KiB (0 when it could not be watched), or -1 when it failed.
long runToFirstFrame(const std::filesystem::path& saves, bool windowed) {
    std::vector<std::string> arguments = {BULLET_GUARD_BINARY, "--frames", "1", "--data-dir",
                                          saves.string()};
    if (windowed) {
        arguments.insert(arguments.end(), {"--screenshot", (saves / "first-frame.png").string()});
    } else {
        arguments.push_back("--headless");
    }
    const ChildRun run = runChild(arguments, {"SDL_VIDEODRIVER=offscreen"}, true);
    return run.exitCode == 0 ? run.peakKiB : -1;
}

void BM_ColdStartToMenu(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    const auto root = std::filesystem::temp_directory_path() / "bullet-guard-cold-start";
    long peakKiB = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto saves = root / std::to_string(run++);
        std::filesystem::remove_all(saves);
        state.ResumeTiming();
        const long kib = runToFirstFrame(saves, windowed);
        if (kib < 0) {
            state.SkipWithError("the game did not start and end cleanly");
            break;
        }
        peakKiB = std::max(peakKiB, kib);
    }
    std::filesystem::remove_all(root);
    if (peakKiB > 0) state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
// 0: headless, 1: in a window.
BENCHMARK(BM_ColdStartToMenu)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A world's scene loaded from the menu, up to its first frame (which spawns the level): the
// busiest level (Maxico's fourth) and, for scale, the first level of the first world.
void BM_SceneLoad(benchmark::State& state) {
    const auto world = static_cast<int>(state.range(0));
    CaptureLogSink sink;
    Log log(sink);
    HeadlessPlatform platform(log);
    platform.prefs.setInt(PreferenceKeys::ConsetGDPR, 1);
    platform.prefs.setInt(PreferenceKeys::SelectedWorld, world);
    platform.prefs.setInt(PreferenceKeys::SelectedLevel, static_cast<int>(state.range(1)));
    Engine engine(platform.services(), makeGameBuildList(std::make_shared<const GameContent>(
                                           GameContent::load(BULLET_GUARD_ASSETS_DIR, log))));
    engine.loadSceneNow(0);
    engine.runFrame(platform.frame, platform.input);
    for (auto _ : state) {
        engine.loadSceneNow(world + 1);
        engine.runFrame(platform.frame, platform.input);
    }
}
BENCHMARK(BM_SceneLoad)->Args({2, 3})->Args({0, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
