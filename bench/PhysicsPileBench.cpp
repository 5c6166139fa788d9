// A pile of N boxes laid as bricks, stepped by the engine's frame, beside the same bodies copied
// into a bare Bullet world: what the engine adds to each step (transform exchange, contact
// tracking) as the number of touching pairs grows.

#include <benchmark/benchmark.h>

#include "bench/BareBulletWorld.h"
#include "bench/HeadlessEngine.h"
#include "bench/PhysicsMirror.h"
#include "core/BoxCollider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"

namespace {

// Steps before timing: the bricks settle onto each other and the ground.
constexpr int kSettleSteps = 100;
const glm::vec3 kBrick{1.0f, 0.5f, 0.5f};
// Rows of bricks laid end to end, 10 rows deep; each layer has one brick fewer a row than the one
// below and is shifted by half a brick, so every brick above the ground rests on two.
constexpr int kRows = 10;
constexpr int kBaseBricksPerRow = 14;  // 1,050 bricks in all
// Neighbours in a layer stand a little apart, so bricks touch only those above and below them.
constexpr float kSpacing = 1.1f;

void build(Engine& engine, int bricks) {
    Engine::BuildScope scope(engine);
    GameObject& ground = engine.createObject("ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.add<BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
    for (int layer = 0; bricks > 0 && layer < kBaseBricksPerRow; ++layer) {
        for (int row = 0; row < kRows && bricks > 0; ++row) {
            for (int i = 0; i < kBaseBricksPerRow - layer && bricks > 0; ++i, --bricks) {
                GameObject& brick = engine.createObject("brick");
                brick.transform().setPosition(
                    {(static_cast<float>(i) + 0.5f * static_cast<float>(layer)) * kBrick.x *
                         kSpacing,
                     (static_cast<float>(layer) + 0.5f) * kBrick.y,
                     static_cast<float>(row) * kBrick.z * kSpacing});
                brick.add<BoxCollider>(kBrick);
                brick.add<Rigidbody>();
            }
        }
    }
}

void BM_PhysicsPile(benchmark::State& state) {
    HeadlessEngine pile;
    build(pile.engine(), static_cast<int>(state.range(0)));
    for (int i = 0; i < kSettleSteps; ++i) pile.frame();
    for (auto _ : state) pile.frame();
    state.counters["touching"] = pile.physics().touchingManifolds();
}
BENCHMARK(BM_PhysicsPile)->Arg(10)->Arg(100)->Arg(1000);

// The same bricks where the engine placed them, settled as long.
void BM_PhysicsPileBare(benchmark::State& state) {
    HeadlessEngine pile;
    build(pile.engine(), static_cast<int>(state.range(0)));
    BareBulletWorld bullet;
    if (mirrorPhysics(pile.engine(), pile.physics(), bullet) != pile.physics().census()) {
        state.SkipWithError("the bare world does not hold the engine's bodies and colliders");
        return;
    }
    for (int i = 0; i < kSettleSteps; ++i) bullet.step();
    for (auto _ : state) bullet.step();
    state.counters["touching"] = bullet.touchingManifolds();
}
BENCHMARK(BM_PhysicsPileBare)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
