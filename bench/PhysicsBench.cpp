// One 20 ms physics step over 50 bodies: Bullet driven by hand, beside the same bodies as engine
// objects stepped by the engine's frame (transform exchange, contact tracking, hooks).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BareBulletWorld.h"
#include "core/BoxCollider.h"
#include "core/BuildList.h"
#include "core/CapsuleCollider.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"
#include "platform/HeadlessPlatform.h"

namespace {

// Steps before timing, so both runs measure bodies at rest on the ground and on each other.
constexpr int kSettleSteps = 200;

enum class Kind { Box, Capsule, Sphere };

struct Placed {
    Kind kind;
    glm::vec3 position;
};

// A ground box under 20 boxes, 28 capsules and a sphere, dropped in a grid.
std::vector<Placed> scene() {
    std::vector<Placed> bodies;
    for (int i = 0; i < 49; ++i) {
        const Kind kind = i == 48 ? Kind::Sphere : i < 20 ? Kind::Box : Kind::Capsule;
        const float x = static_cast<float>(i % 7 - 3) * 1.5f;
        const float z = static_cast<float>(i / 7 - 3) * 1.5f;
        bodies.push_back({kind, {x, 1.5f + static_cast<float>(i % 3), z}});
    }
    return bodies;
}

const glm::vec3 kGroundSize{40.0f, 1.0f, 40.0f};
const glm::vec3 kGroundPosition{0.0f, -0.5f, 0.0f};
const glm::quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);
// A Rigidbody's defaults.
constexpr BareBulletWorld::Motion kFree{.mass = 1.0f};

void BM_PhysicsBare50(benchmark::State& state) {
    BareBulletWorld bullet;
    bullet.addBox(kGroundSize, {}, {kGroundPosition, kUpright});
    for (const Placed& placed : scene()) {
        switch (placed.kind) {
            case Kind::Box:
                bullet.addBox(glm::vec3(1.0f), kFree, {placed.position, kUpright});
                break;
            case Kind::Capsule:
                bullet.addCapsule(0.4f, 1.8f, kFree, {placed.position, kUpright});
                break;
            case Kind::Sphere:
                bullet.addSphere(0.5f, kFree, {placed.position, kUpright});
                break;
        }
    }
    for (int i = 0; i < kSettleSteps; ++i) bullet.step();
    for (auto _ : state) bullet.step();
}
BENCHMARK(BM_PhysicsBare50);

void BM_PhysicsEngine50(benchmark::State& state) {
    CaptureLogSink sink;
    Log log(sink);
    HeadlessPlatform platform(log);
    Engine engine(platform.services(), BuildList{});
    {
        Engine::BuildScope scope(engine);
        GameObject& ground = engine.createObject("ground");
        ground.transform().setPosition(kGroundPosition);
        ground.add<BoxCollider>(kGroundSize);
        for (const Placed& placed : scene()) {
            GameObject& body = engine.createObject("body");
            body.transform().setPosition(placed.position);
            switch (placed.kind) {
                case Kind::Box:
                    body.add<BoxCollider>();
                    break;
                case Kind::Capsule:
                    body.add<CapsuleCollider>(0.4f, 1.8f);
                    break;
                case Kind::Sphere:
                    body.add<SphereCollider>(0.5f);
                    break;
            }
            body.add<Rigidbody>();
        }
    }
    platform.input.setFrameNanos(Engine::kPhysicsStepNanos);
    for (int i = 0; i < kSettleSteps; ++i) engine.runFrame(platform.frame, platform.input);
    for (auto _ : state) engine.runFrame(platform.frame, platform.input);
}
BENCHMARK(BM_PhysicsEngine50);

}  // namespace
