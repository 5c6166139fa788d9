// One frame of a real level in its play phase (every behaviour and the physics step), beside a
// bare Bullet world holding the same bodies and stepped alike.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BareBulletWorld.h"
#include "combat/Shooting.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/FixedFrameClock.h"
#include "core/Log.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/TimerScript.h"
#include "platform/HeadlessPlatform.h"
#include "saved_state/PreferenceKeys.h"
#include "scenes/GameBuildList.h"
#include "scenes/GameContent.h"

namespace {

// USA's second level opens without a cut scene.
constexpr int kWorld = 0;
constexpr int kLevel = 1;
constexpr std::int64_t kFrame = Engine::kPhysicsStepNanos;
// The level's own figures and boxes, as its template builds them.
constexpr float kFigureRadius = 0.4f;
constexpr float kFigureHeight = 1.9f;
constexpr glm::vec3 kBoxSize{1.0f, 2.0f, 1.0f};

GameContent shippedContent(Log& log) { return GameContent::load(BULLET_GUARD_ASSETS_DIR, log); }

void BM_LevelFrame(benchmark::State& state) {
    CaptureLogSink sink;
    Log log(sink);
    HeadlessPlatform platform(log);
    platform.prefs.setInt(PreferenceKeys::ConsetGDPR, 1);
    platform.prefs.setInt(PreferenceKeys::SelectedWorld, kWorld);
    platform.prefs.setInt(PreferenceKeys::SelectedLevel, kLevel);
    Engine engine(platform.services(),
                  makeGameBuildList(std::make_shared<const GameContent>(shippedContent(log))));
    FixedFrameClock clock(kFrame);
    const auto frame = [&] { engine.runFrame(platform.frame, clock); };
    engine.loadSceneNow(0);
    engine.scenes().loadScene(kWorld + 1);
    for (int i = 0; i < 150; ++i) frame();  // through the loading overlay to the objective
    // The play phase, held there: the clock and the gun never run out while we measure.
    LevelModel_Handler::lvl->timerScript->time = 1e9f;
    Shooting::sh->delaytime = 1e9f;
    GameplayScript_Handler::gsh->displayTimerScript();
    for (int i = 0; i < 50; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_LevelFrame);

void BM_PhysicsStepBaseline(benchmark::State& state) {
    CaptureLogSink sink;
    Log log(sink);
    const LevelContent level = shippedContent(log).worlds.worlds[kWorld].levels[kLevel];
    const auto on = [](GroundSpot spot, float height) { return glm::vec3(spot.x, height, spot.z); };
    BareBulletWorld bullet;
    bullet.addBox({80.0f, 1.0f, 30.0f}, 0.0f, {0.0f, -0.5f, 0.0f});
    // The world's target (kinematic, so still) and the chosen character.
    bullet.addCapsule(kFigureRadius, kFigureHeight, 0.0f, on(level.target, kFigureHeight / 2));
    bullet.addCapsule(kFigureRadius, kFigureHeight, 70.0f, on(level.spawn, kFigureHeight / 2));
    for (const GroundSpot& box : level.boxes)
        bullet.addBox(kBoxSize, 20.0f, on(box, kBoxSize.y / 2));
    for (const GroundSpot& guard : level.guards) {
        bullet.addCapsule(kFigureRadius, kFigureHeight, 0.0f, on(guard, kFigureHeight / 2));
    }
    for (int i = 0; i < 200; ++i) bullet.step();
    for (auto _ : state) bullet.step();
}
BENCHMARK(BM_PhysicsStepBaseline);

}  // namespace
