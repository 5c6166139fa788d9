// One frame of a real level in its play phase (every behaviour and the physics step) with the
// player character, its box and a ragdoll in play, beside a bare Bullet world holding the same
// bodies and joints, stepped alike and casting the laser's ray: the gap between the two is the
// engine's own cost.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/BareBulletWorld.h"
#include "bench/PhysicsMirror.h"
#include "combat/Ragdoll.h"
#include "combat/Shooting.h"
#include "combat/forceAddition.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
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
#include "scenes/RagdollPrefab.h"

namespace {

// The busiest level for the physics: Maxico's fourth, the target walled in by crates.
constexpr int kWorld = 2;
constexpr int kLevel = 3;
constexpr std::int64_t kFrame = Engine::kPhysicsStepNanos;
// The level in its play phase, held there (the clock and the gun never run out while we
// measure), with a dead body lying beside the target that neither freezes nor settles. It is
// laid down flat: a ragdoll dropped from standing comes to rest a little differently in each
// world, and the baseline checks that both worlds touch alike.
class PlayingLevel {
public:
    PlayingLevel() {
        platform_.input.setFrameNanos(kFrame);
        platform_.prefs.setInt(PreferenceKeys::ConsetGDPR, 1);
        platform_.prefs.setInt(PreferenceKeys::SelectedWorld, kWorld);
        platform_.prefs.setInt(PreferenceKeys::SelectedLevel, kLevel);
        engine_ = std::make_unique<Engine>(platform_.services(), makeGameBuildList(content_));
        engine_->loadSceneNow(0);
        engine_->scenes().loadScene(kWorld + 1);
        for (int i = 0; i < 150; ++i) frame();  // through the loading overlay to the objective
        LevelModel_Handler::lvl(engine())->timerScript->time = 1e9f;
        Shooting::sh(engine())->delaytime = 1e9f;
        GameplayScript_Handler::gsh(engine())->displayTimerScript();
        // Beside the player's spawn, which the level keeps clear.
        const GroundSpot spawn = content_->worlds.worlds[kWorld].levels[kLevel].spawn;
        GameObject& dead = engine_->instantiate(
            makeDeadBodyPrefab({"dead", Colour::white()}, content_->worlds.combat.ragdoll,
                               DeadBodyKind::Shot),
            {spawn.x - 2.0f, 0.14f, spawn.z - 1.0f}, Transform::fromEuler({90.0f, 0.0f, 0.0f}));
        dead.get<forceAddition>()->once = true;
        dead.get<Ragdoll>()->onAtStart = false;
        for (int i = 0; i < 150; ++i) frame();  // the ragdoll comes to rest
    }

    void frame() { engine_->runFrame(platform_.frame, platform_.input); }

    [[nodiscard]] const Engine& engine() const { return *engine_; }
    [[nodiscard]] const Transform& laserSight() const {
        return LevelModel_Handler::lvl(engine())->laser->transform();
    }
    [[nodiscard]] const BulletPhysicsWorld& physics() const { return platform_.physics; }

private:
    CaptureLogSink sink_;
    Log log_{sink_};
    HeadlessPlatform platform_{log_};
    std::shared_ptr<const GameContent> content_ =
        std::make_shared<const GameContent>(GameContent::load(BULLET_GUARD_ASSETS_DIR, log_));
    std::unique_ptr<Engine> engine_;
};

void BM_LevelFrame(benchmark::State& state) {
    PlayingLevel level;
    for (auto _ : state) level.frame();
}
BENCHMARK(BM_LevelFrame);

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
    if (mirrorPhysics(level.engine(), level.physics(), bullet) != level.physics().census()) {
        state.SkipWithError("the bare world does not hold the level's bodies and colliders");
        return;
    }
    const glm::vec3 rayOrigin = level.laserSight().position();
    const glm::vec3 rayDirection = level.laserSight().forward();
    for (int i = 0; i < 200; ++i) bullet.step();
    // A body out of place (a figure toppled, one through the ground) shows as a contact
    // missing or too many, at the start or by the end of the run.
    const auto bareTouching = [&] {
        return steadyTouching([&] { bullet.step(); }, [&] { return bullet.touchingManifolds(); });
    };
    const int touching =
        steadyTouching([&] { level.frame(); }, [&] { return level.physics().touchingManifolds(); });
    state.counters["touching"] = touching;
    if (const int bare = bareTouching(); bare != touching) {
        const std::string why = "the bare world's bodies do not touch as the level's do (" +
                                std::to_string(bare) + " manifolds against " +
                                std::to_string(touching) + ")";
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        bullet.step();
        benchmark::DoNotOptimize(bullet.raycast(rayOrigin, rayDirection));
    }
    // Over a minute or two of steps the dead body's limbs may come to rest on each other, which
    // adds a contact; a body through the ground or lifted off it loses one.
    if (bareTouching() < touching) {
        state.SkipWithError("the bare world's bodies came apart during the run");
    }
}
BENCHMARK(BM_PhysicsStepBaseline);

}  // namespace
