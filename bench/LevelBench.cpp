// One frame of a real level in its play phase (every behaviour, the physics step, the laser's
// ray) with the player character, a box and a ragdoll in play, beside a bare Bullet world
// holding the same bodies and joints, stepped alike and casting the same one ray a frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BareBulletWorld.h"
#include "bench/PhysicsMirror.h"
#include "combat/Ragdoll.h"
#include "combat/Shooting.h"
#include "combat/forceAddition.h"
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
#include "scenes/RagdollPrefab.h"

namespace {

// USA's second level opens without a cut scene.
constexpr int kWorld = 0;
constexpr int kLevel = 1;
constexpr std::int64_t kFrame = Engine::kPhysicsStepNanos;
// Rays have no length limit; the engine casts them this far.
constexpr float kRayReach = 1.0e6f;

// The level in its play phase, held there (the clock and the gun never run out), with a dead
// body lying beside the target that neither freezes nor settles.
class PlayingLevel {
public:
    PlayingLevel() {
        platform_.prefs.setInt(PreferenceKeys::ConsetGDPR, 1);
        platform_.prefs.setInt(PreferenceKeys::SelectedWorld, kWorld);
        platform_.prefs.setInt(PreferenceKeys::SelectedLevel, kLevel);
        engine_.loadSceneNow(0);
        engine_.scenes().loadScene(kWorld + 1);
        for (int i = 0; i < 150; ++i) frame();  // through the loading overlay to the objective
        LevelModel_Handler::lvl->timerScript->time = 1e9f;
        Shooting::sh->delaytime = 1e9f;
        GameplayScript_Handler::gsh->displayTimerScript();
        GameObject& dead =
            engine_.instantiate(makeDeadBodyPrefab(Colour::white(), content_->worlds.combat.ragdoll,
                                                   DeadBodyKind::Shot),
                                {-2.0f, 0.0f, 3.0f}, glm::quat(1, 0, 0, 0));
        dead.get<forceAddition>()->once = true;
        dead.get<Ragdoll>()->onAtStart = false;
        for (int i = 0; i < 50; ++i) frame();
    }

    void frame() { engine_.runFrame(platform_.frame, clock_); }
    [[nodiscard]] const Engine& engine() const { return engine_; }

private:
    CaptureLogSink sink_;
    Log log_{sink_};
    HeadlessPlatform platform_{log_};
    std::shared_ptr<const GameContent> content_ =
        std::make_shared<const GameContent>(GameContent::load(BULLET_GUARD_ASSETS_DIR, log_));
    Engine engine_{platform_.services(), makeGameBuildList(content_)};
    FixedFrameClock clock_{kFrame};
};

void BM_LevelFrame(benchmark::State& state) {
    PlayingLevel level;
    for (auto _ : state) level.frame();
}
BENCHMARK(BM_LevelFrame);

void BM_PhysicsStepBaseline(benchmark::State& state) {
    const PlayingLevel level;
    BareBulletWorld bullet;
    mirrorPhysics(level.engine(), bullet);
    const Transform& sight = LevelModel_Handler::lvl->laser->transform();
    const glm::vec3 from = sight.position();
    const glm::vec3 along = sight.forward();
    for (int i = 0; i < 50; ++i) bullet.step();
    for (auto _ : state) {
        bullet.step();
        benchmark::DoNotOptimize(bullet.raycast(from, along, kRayReach));
    }
}
BENCHMARK(BM_PhysicsStepBaseline);

}  // namespace
