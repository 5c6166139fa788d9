// One 20 ms physics step over 50 bodies: the same bodies as engine objects stepped by the
// engine's frame (transform exchange, contact tracking, hooks), beside Bullet driven by hand.

#include <benchmark/benchmark.h>

#include "bench/BareBulletWorld.h"
#include "bench/HeadlessEngine.h"
#include "bench/PhysicsMirror.h"
#include "core/BoxCollider.h"
#include "core/CapsuleCollider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"

namespace {

// Steps before timing, so both runs measure bodies at rest on the ground and on each other.
constexpr int kSettleSteps = 200;

// A ground box under 20 boxes, 28 capsules and a sphere, dropped in a grid, as engine objects.
void build(Engine& engine) {
    Engine::BuildScope scope(engine);
    GameObject& ground = engine.createObject("ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.add<BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
    for (int i = 0; i < 49; ++i) {
        GameObject& body = engine.createObject("body");
        const float x = static_cast<float>(i % 7 - 3) * 1.5f;
        const float z = static_cast<float>(i / 7 - 3) * 1.5f;
        body.transform().setPosition({x, 1.5f + static_cast<float>(i % 3), z});
        if (i == 48) {
            body.add<SphereCollider>(0.5f);
        } else if (i < 20) {
            body.add<BoxCollider>();
        } else {
            body.add<CapsuleCollider>(0.4f, 1.8f);
        }
        body.add<Rigidbody>();
    }
}

void BM_PhysicsBare50(benchmark::State& state) {
    HeadlessEngine bodies;
    build(bodies.engine());
    BareBulletWorld bullet;
    if (mirrorPhysics(bodies.engine(), bodies.physics(), bullet) != bodies.physics().census()) {
        state.SkipWithError("the bare world does not hold the engine's bodies and colliders");
        return;
    }
    for (int i = 0; i < kSettleSteps; ++i) bullet.step();
    for (auto _ : state) bullet.step();
}
BENCHMARK(BM_PhysicsBare50);

void BM_PhysicsEngine50(benchmark::State& state) {
    HeadlessEngine bodies;
    build(bodies.engine());
    for (int i = 0; i < kSettleSteps; ++i) bodies.frame();
    for (auto _ : state) bodies.frame();
}
BENCHMARK(BM_PhysicsEngine50);

}  // namespace
