// One frame of a real level in its play phase (every behaviour and the physics step), beside a
// bare Bullet world holding the same bodies, stepped alike and casting the laser's ray: the gap
// between the two is the engine's own cost.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/BareBulletWorld.h"
#include "combat/Shooting.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/FixedFrameClock.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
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
// The level's own ground, figures and boxes, as its template builds them.
constexpr glm::vec3 kGroundSize{80.0f, 1.0f, 30.0f};
constexpr float kFigureRadius = 0.4f;
constexpr float kFigureHeight = 1.9f;
constexpr glm::vec3 kBoxSize{1.0f, 2.0f, 1.0f};
constexpr float kBoxMass = 20.0f;
constexpr float kPlayerMass = 70.0f;
const glm::quat kFacingNegativeX = Transform::fromEuler({0.0f, -90.0f, 0.0f});

// The level in its play phase, held there: the clock and the gun never run out while we measure.
class PlayingLevel {
public:
    PlayingLevel() {
        platform_.prefs.setInt(PreferenceKeys::ConsetGDPR, 1);
        platform_.prefs.setInt(PreferenceKeys::SelectedWorld, kWorld);
        platform_.prefs.setInt(PreferenceKeys::SelectedLevel, kLevel);
        engine_ = std::make_unique<Engine>(platform_.services(), makeGameBuildList(content_));
        engine_->loadSceneNow(0);
        engine_->scenes().loadScene(kWorld + 1);
        for (int i = 0; i < 150; ++i) frame();  // through the loading overlay to the objective
        LevelModel_Handler::lvl->timerScript->time = 1e9f;
        Shooting::sh->delaytime = 1e9f;
        GameplayScript_Handler::gsh->displayTimerScript();
        for (int i = 0; i < 50; ++i) frame();
    }

    void frame() { engine_->runFrame(platform_.frame, clock_); }

    [[nodiscard]] const LevelContent& content() const {
        return content_->worlds.worlds[kWorld].levels[kLevel];
    }
    [[nodiscard]] const Transform& laserSight() const {
        return LevelModel_Handler::lvl->laser->transform();
    }
    [[nodiscard]] int touchingManifolds() const { return platform_.physics.touchingManifolds(); }

private:
    CaptureLogSink sink_;
    Log log_{sink_};
    HeadlessPlatform platform_{log_};
    std::shared_ptr<const GameContent> content_ =
        std::make_shared<const GameContent>(GameContent::load(BULLET_GUARD_ASSETS_DIR, log_));
    FixedFrameClock clock_{kFrame};
    std::unique_ptr<Engine> engine_;
};

void BM_LevelFrame(benchmark::State& state) {
    PlayingLevel level;
    for (auto _ : state) level.frame();
}
BENCHMARK(BM_LevelFrame);

// The bodies the level holds in its play phase, with what their components make of them.
void addLevelBodies(BareBulletWorld& bullet, const LevelContent& level) {
    const auto on = [](GroundSpot spot, float height = 0.0f) {
        return glm::vec3(spot.x, height, spot.z);
    };
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    bullet.addBox(kGroundSize, {}, {{0.0f, -kGroundSize.y / 2, 0.0f}, upright});
    // The world's target follows its transform; the chosen character stays upright.
    bullet.addStandingCapsule(kFigureRadius, kFigureHeight, {.kinematic = true},
                              {on(level.target), upright});
    bullet.addStandingCapsule(kFigureRadius, kFigureHeight,
                              {.mass = kPlayerMass, .freezeRotation = true},
                              {on(level.spawn), upright});
    for (const GroundSpot& box : level.boxes) {
        bullet.addBox(kBoxSize, {.mass = kBoxMass}, {on(box, kBoxSize.y / 2), upright});
    }
    for (const GroundSpot& guard : level.guards) {
        bullet.addStandingCapsule(kFigureRadius, kFigureHeight, {}, {on(guard), kFacingNegativeX});
    }
}

// A standing capsule's one contact with the ground drops out for a step every second or so, in
// the level and here alike: the most manifolds touching over a few steps is what holds.
template <class Step, class Touching>
int steadyTouching(Step step, Touching touching) {
    int most = 0;
    for (int i = 0; i < 10; ++i) {
        step();
        most = std::max(most, touching());
    }
    return most;
}

// Each frame of the level steps its world once and casts its laser's ray.
void BM_PhysicsStepBaseline(benchmark::State& state) {
    PlayingLevel level;
    BareBulletWorld bullet;
    addLevelBodies(bullet, level.content());
    const glm::vec3 rayOrigin = level.laserSight().position();
    const glm::vec3 rayDirection = level.laserSight().forward();
    for (int i = 0; i < 200; ++i) bullet.step();
    // A body out of place (a figure toppled, one through the ground) shows as a contact
    // missing or too many, at the start or by the end of the run.
    const auto bareTouching = [&] {
        return steadyTouching([&] { bullet.step(); }, [&] { return bullet.touchingManifolds(); });
    };
    const int touching =
        steadyTouching([&] { level.frame(); }, [&] { return level.touchingManifolds(); });
    state.counters["touching"] = touching;
    if (bareTouching() != touching) {
        state.SkipWithError("the bare world's bodies do not touch as the level's do");
        return;
    }
    for (auto _ : state) {
        bullet.step();
        benchmark::DoNotOptimize(bullet.raycast(rayOrigin, rayDirection));
    }
    if (bareTouching() != touching) {
        state.SkipWithError("the bare world's bodies came apart during the run");
    }
}
BENCHMARK(BM_PhysicsStepBaseline);

}  // namespace
