// One rendered frame of a level in its play phase at 1280 x 720 on SDL's offscreen driver (the
// scene with its shadows and sky, the canvases) at each quality level, beside two yardsticks in
// the same context: the same picture drawn by hand with the fewest GL calls (SamePictureBaseline,
// checked against the game's frame pixel by pixel before it is timed), and the frame's triangles
// in one draw of one plain shader (OneDrawBaseline); and the whole frame as a player gets it,
// frame after frame, with its slowest ones.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bench/OneDrawBaseline.h"
#include "bench/SamePictureBaseline.h"
#include "combat/LevelViewReader.h"
#include "combat/Shooting.h"
#include "core/CaptureLogSink.h"
#include "core/GameObject.h"
#include "core/ObjectLookup.h"
#include "core/ui/Button.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/TimerScript.h"
#include "saved_state/PreferenceKeys.h"

namespace {

constexpr int kHighestLevel = static_cast<int>(kQualityLevels.size()) - 1;
// A pixel whose channels all lie this close to the game's is the same pixel: the yardstick
// moves vertices on the CPU, which rounds a little differently.
constexpr int kChannelTolerance = 12;
// The share of pixels that may differ more: edges where a triangle's rounding moved them.
constexpr double kMostDiffering = 0.005;

// USA's second level in its play phase, held there, in a window of its own.
struct PlayingLevel {
    PlayingLevel() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Options options;
        options.script = "-";
        options.scene = "USA";
        options.dataDir = "/tmp/bullet-guard-bench-saves";
        app = std::make_unique<GameApp>(options, sink);
        app->prefs().setInt(PreferenceKeys::SelectedLevel, 1);
        app->runFrames(150);  // through the loading overlay to the objective
        LevelModel_Handler::lvl(app->engine())->timerScript->time = 1e9f;
        Shooting::sh(app->engine())->delaytime = 1e9f;
        // As a player starts it: the objective and the briefing close, the controls show.
        findObject(app->engine(), "displayTimerScript").object->get<Button>()->press();
        app->runFrames(30);
    }

    CaptureLogSink sink;
    std::unique_ptr<GameApp> app;
};

PlayingLevel& level() {
    static PlayingLevel playing;
    return playing;
}

glm::ivec2 windowPixels() {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &size.x, &size.y);
    return size;
}

std::vector<std::uint8_t> readWindow(glm::ivec2 size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) *
                                     static_cast<std::size_t>(size.y) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// The share of pixels that differ by more than the tolerance in a channel (alpha aside).
double differingShare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        for (std::size_t c = i; c < i + 3; ++c) {
            if (std::abs(int{a[c]} - int{b[c]}) > kChannelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return a.empty() ? 1.0 : static_cast<double>(differing) / static_cast<double>(a.size() / 4);
}

// At each graphics quality level, 0 (the cheapest) up.
void BM_RenderFrame(benchmark::State& state) {
    PlayingLevel& playing = level();
    WindowFramePlatform& window = *playing.app->window();
    playing.app->engine().quality().setLevel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.render();
        glFinish();
    }
    state.counters["draw_calls"] = window.drawCalls();
    state.counters["triangles"] = window.scene().stats().triangles;
    playing.app->engine().quality().setLevel(GraphicsQuality::kDefaultLevel);
}
BENCHMARK(BM_RenderFrame)
    ->DenseRange(0, kHighestLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same picture as BM_RenderFrame at the same level, drawn by hand.
void BM_RenderBaseline(benchmark::State& state) {
    PlayingLevel& playing = level();
    Engine& engine = playing.app->engine();
    engine.quality().setLevel(static_cast<int>(state.range(0)));
    const glm::ivec2 size = windowPixels();
    playing.app->window()->render();
    const std::vector<std::uint8_t> game = readWindow(size);
    SamePictureBaseline baseline(engine, engine.quality().settings(), size, playing.app->log());
    // A colour no frame shows first: a yardstick that drew nothing would read back as magenta.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    baseline.draw();
    const double differing = differingShare(game, readWindow(size));
    engine.quality().setLevel(GraphicsQuality::kDefaultLevel);
    // As a share of pixels alike: a counter that is 0 in every repetition has no coefficient of
    // variation, and the NaN Google Benchmark writes for it spoils its JSON output.
    state.counters["same_pixels_%"] = (1.0 - differing) * 100.0;
    if (differing > kMostDiffering) {
        state.SkipWithError(("not the game's picture: " + std::to_string(differing * 100.0) +
                             "% of the pixels differ")
                                .c_str());
        return;
    }
    for (auto _ : state) {
        baseline.draw();
        glFinish();
    }
    state.counters["draw_calls"] = baseline.drawCalls();
    state.counters["triangles"] = baseline.triangles();
}
BENCHMARK(BM_RenderBaseline)
    ->DenseRange(0, kHighestLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The frame's triangles at the default level, its figures skinned on the GPU, in one draw.
void BM_RenderOneDrawBaseline(benchmark::State& state) {
    PlayingLevel& playing = level();
    playing.app->window()->render();
    const OneDrawBaseline baseline(playing.app->engine(), windowPixels());
    for (auto _ : state) {
        baseline.draw();
        glFinish();
    }
    state.counters["draw_calls"] = 1;
    state.counters["triangles"] = baseline.triangles();
    state.counters["skinned_vertices"] = baseline.skinnedVertices();
}
BENCHMARK(BM_RenderOneDrawBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// The app's whole frame at the default level as the player runs round in circles: update,
// the draw list, the render and the swap, waited for. 300 frames a repetition; the counters are
// its slowest frame and the one 99% of frames are no slower than, in milliseconds.
void BM_RenderPlayFrame(benchmark::State& state) {
    PlayingLevel& playing = level();
    GameApp& app = *playing.app;
    app.engine().quality().setLevel(GraphicsQuality::kDefaultLevel);
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    int frame = 0;
    for (auto _ : state) {
        // Once round in four seconds: the figures run, the camera follows, the view changes.
        const float turn = static_cast<float>(frame++) * 0.026f;
        app.input().setMove({std::sin(turn), std::cos(turn)});
        const auto start = std::chrono::steady_clock::now();
        app.runFrame();
        glFinish();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    app.input().setMove(glm::vec2(0.0f));
    if (readLevelView(app.engine()).phase != LevelPhase::Play) {
        state.SkipWithError("the level left its play phase: these were not play frames");
        return;
    }
    std::ranges::sort(frames);
    state.counters["slowest_frame_ms"] = frames.back();
    state.counters["p99_frame_ms"] =
        frames[static_cast<std::size_t>(std::floor(0.99 * static_cast<double>(frames.size() - 1)))];
    state.counters["figures"] = static_cast<double>(app.engine().drawList().figures.size());
}
BENCHMARK(BM_RenderPlayFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
