// The game's start: the real binary from process start to its first menu frame (headless, on a
// fresh data directory), with its peak memory; and the load of a gameplay scene from the menu.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "platform/HeadlessPlatform.h"
#include "saved_state/PreferenceKeys.h"
#include "scenes/GameBuildList.h"
#include "scenes/GameContent.h"

extern char** environ;

namespace {

// Runs the binary for one frame; its peak resident memory in KiB, or -1 when it failed.
long runToFirstFrame(const std::filesystem::path& saves) {
    std::vector<std::string> words = {BULLET_GUARD_BINARY, "--headless",  "--frames", "1",
                                      "--data-dir",        saves.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void BM_ColdStartToMenu(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "bullet-guard-cold-start";
    long peakKiB = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto saves = root / std::to_string(run++);
        std::filesystem::remove_all(saves);
        state.ResumeTiming();
        const long kib = runToFirstFrame(saves);
        if (kib < 0) {
            state.SkipWithError("the game did not start and end cleanly");
            break;
        }
        peakKiB = std::max(peakKiB, kib);
    }
    std::filesystem::remove_all(root);
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK(BM_ColdStartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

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
