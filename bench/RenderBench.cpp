// One rendered frame of a level in its play phase at 1280 x 720 on SDL's offscreen driver (the
// scene with its shadows and sky, the canvases) at each quality level, beside two yardsticks in
// the same context, all interleaved frame by frame in one run: the same picture drawn by hand
// with the fewest GL calls (SamePictureBaseline, checked against the game's frame pixel by pixel
// before it is timed), and the frame's triangles in one draw of one plain shader
// (OneDrawBaseline); and the whole frame as a player gets it, frame after frame, with its
// slowest ones.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bench/OneDrawBaseline.h"
#include "bench/Quantile.h"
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

// The same picture as the game's frame at the engine's current level, drawn by hand; checked
// against the game's frame pixel by pixel before it is ever timed. Null, with the run stopped
// with an error, when its picture is not the game's.
std::unique_ptr<SamePictureBaseline> checkedSamePicture(benchmark::State& state) {
    PlayingLevel& playing = level();
    Engine& engine = playing.app->engine();
    const glm::ivec2 size = windowPixels();
    playing.app->window()->render();
    const std::vector<std::uint8_t> game = readWindow(size);
    auto baseline = std::make_unique<SamePictureBaseline>(engine, engine.quality().settings(), size,
                                                          playing.app->log());
    // A colour no frame shows first: a yardstick that drew nothing would read back as magenta.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    baseline->draw();
    const double differing = differingShare(game, readWindow(size));
    // As a share of pixels alike, the least of every level: a counter that is 0 has no
    // coefficient of variation, and the NaN Google Benchmark writes for it spoils its JSON.
    const double same = (1.0 - differing) * 100.0;
    const auto least = state.counters.find("same_pixels_%");
    if (least == state.counters.end() || same < least->second)
        state.counters["same_pixels_%"] = same;
    if (differing <= kMostDiffering) return baseline;
    state.SkipWithError(("not the game's picture at quality " +
                         std::to_string(engine.quality().level()) + ": " +
                         std::to_string(differing * 100.0) + "% of the pixels differ")
                            .c_str());
    return nullptr;
}

// How long `draw` takes with the renderer's work waited for, in ms.
double finishedMs(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// One of the pictures a round compares at a level, with the times of its frames in ms.
struct TimedPicture {
    std::string counter;
    std::function<void()> draw;
    std::vector<double> frames;
};

// Rounds of the interleaved render run: each picture's figure then stands on 120 frames.
constexpr int kDefaultRounds = 40;

// BULLET_GUARD_RENDER_ROUNDS sets another number of rounds (1 for a quick check of the pictures).
int renderRounds() {
    const char* given = std::getenv("BULLET_GUARD_RENDER_ROUNDS");
    return std::max(given ? std::atoi(given) : kDefaultRounds, 1);
}

// A level's first frames after the switch re-make its offscreen buffers: not timed.
constexpr int kSettlingFrames = 2;
// Frames each picture has timed in a level's block of a round.
constexpr int kTimedFramesABlock = 3;
// Of each picture's frames, the one a quarter of them are no slower than. Others' work on the
// machine only ever adds time, and in bursts: the quarter least disturbed is what the picture
// costs, and unlike the single fastest frame it holds still from run to run.
constexpr double kFigureQuantile = 0.25;

// Every picture the render rows compare, in one run, frame by frame: each quality level 0 up
// of the game's frame (its render, waited for) beside its same-picture yardstick, and at the
// default level the one-draw yardstick too. Runs of their own minutes apart differ by a third on
// a shared machine; frames interleaved one by one meet the same load. A round is a short block
// a level (set it, let it settle, then its pictures in turn, the first one rotating), so the
// buffers a level switch re-makes are paid once a block, outside the times. The counters are
// each picture's frame time in ms (`frame_ms_L`, `same_picture_ms_L`, `one_draw_ms`, each the
// quarter quantile of its frames) and the game's draw calls at each level.
void BM_RenderInterleaved(benchmark::State& state) {
    PlayingLevel& playing = level();
    WindowFramePlatform& window = *playing.app->window();
    GraphicsQuality& quality = playing.app->engine().quality();
    std::vector<std::vector<TimedPicture>> blocks;
    for (int at = 0; at <= kHighestLevel; ++at) {
        quality.setLevel(at);
        std::shared_ptr<SamePictureBaseline> samePicture = checkedSamePicture(state);
        if (!samePicture) {
            quality.setLevel(GraphicsQuality::kDefaultLevel);
            return;
        }
        state.counters["draw_calls_" + std::to_string(at)] = window.drawCalls();
        std::vector<TimedPicture> block;
        block.push_back({"frame_ms_" + std::to_string(at), [&window] { window.render(); }, {}});
        block.push_back(
            {"same_picture_ms_" + std::to_string(at), [samePicture] { samePicture->draw(); }, {}});
        if (at == GraphicsQuality::kDefaultLevel) {
            auto oneDraw =
                std::make_shared<const OneDrawBaseline>(playing.app->engine(), windowPixels());
            state.counters["triangles"] = window.scene().stats().triangles;
            block.push_back({"one_draw_ms", [oneDraw] { oneDraw->draw(); }, {}});
        }
        blocks.push_back(std::move(block));
    }
    const int rounds = renderRounds();
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t at = 0; at < blocks.size(); ++at) {
                std::vector<TimedPicture>& block = blocks[at];
                quality.setLevel(static_cast<int>(at));
                for (int frame = 0; frame < kSettlingFrames; ++frame) {
                    for (TimedPicture& picture : block) {
                        picture.draw();
                        glFinish();
                    }
                }
                for (int frame = 0; frame < kTimedFramesABlock; ++frame) {
                    for (std::size_t turn = 0; turn < block.size(); ++turn) {
                        TimedPicture& picture =
                            block[(turn + static_cast<std::size_t>(frame)) % block.size()];
                        picture.frames.push_back(finishedMs(picture.draw));
                    }
                }
            }
        }
    }
    quality.setLevel(GraphicsQuality::kDefaultLevel);
    for (const std::vector<TimedPicture>& block : blocks) {
        for (const TimedPicture& picture : block)
            state.counters[picture.counter] = quantile(picture.frames, kFigureQuantile);
    }
}
// One run of every round: its figures are its counters, not its time.
BENCHMARK(BM_RenderInterleaved)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
        frames.push_back(finishedMs([&app] { app.runFrame(); }));
    }
    app.input().setMove(glm::vec2(0.0f));
    if (readLevelView(app.engine()).phase != LevelPhase::Play) {
        state.SkipWithError("the level left its play phase: these were not play frames");
        return;
    }
    state.counters["slowest_frame_ms"] = quantile(frames, 1.0);
    state.counters["p99_frame_ms"] = quantile(frames, 0.99);
    state.counters["figures"] = static_cast<double>(app.engine().drawList().figures.size());
}
BENCHMARK(BM_RenderPlayFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
