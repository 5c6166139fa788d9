// One 20 ms physics step over ~50 bodies: Bullet driven by hand, beside the same bodies as engine
// objects stepped by the engine's frame (transform exchange, contact tracking, hooks).

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "core/BoxCollider.h"
#include "core/BuildList.h"
#include "core/CaptureLogSink.h"
#include "core/CapsuleCollider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"
#include "platform/HeadlessPlatform.h"

namespace {

constexpr float kStepSeconds = Engine::kPhysicsStepSeconds;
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

class BareBullet {
public:
    BareBullet() {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        add(ground_, 0.0f, kGroundPosition);
        for (const Placed& placed : scene()) add(shapeOf(placed.kind), 1.0f, placed.position);
    }
    BareBullet(const BareBullet&) = delete;
    BareBullet& operator=(const BareBullet&) = delete;
    ~BareBullet() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    void step() { world_.stepSimulation(kStepSeconds, 0); }

private:
    btCollisionShape& shapeOf(Kind kind) {
        switch (kind) {
            case Kind::Box: return box_;
            case Kind::Capsule: return capsule_;
            case Kind::Sphere: return sphere_;
        }
        return box_;
    }

    void add(btCollisionShape& shape, float mass, glm::vec3 position) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                            btVector3(position.x, position.y, position.z)));
        body->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body.get());
        bodies_.push_back(std::move(body));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btBoxShape ground_{btVector3(kGroundSize.x, kGroundSize.y, kGroundSize.z) * 0.5f};
    // One shape per kind, shared by its bodies.
    btBoxShape box_{btVector3(0.5f, 0.5f, 0.5f)};
    btCapsuleShape capsule_{0.4f, 1.0f};
    btSphereShape sphere_{0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void BM_PhysicsStepBaseline(benchmark::State& state) {
    BareBullet bullet;
    for (int i = 0; i < kSettleSteps; ++i) bullet.step();
    for (auto _ : state) bullet.step();
}
BENCHMARK(BM_PhysicsStepBaseline);

void BM_PhysicsEngineFrame(benchmark::State& state) {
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
                case Kind::Box: body.add<BoxCollider>(); break;
                case Kind::Capsule: body.add<CapsuleCollider>(0.4f, 1.8f); break;
                case Kind::Sphere: body.add<SphereCollider>(0.5f); break;
            }
            body.add<Rigidbody>();
        }
    }
    for (int i = 0; i < kSettleSteps; ++i) engine.runFrame(Engine::kPhysicsStepNanos);
    for (auto _ : state) engine.runFrame(Engine::kPhysicsStepNanos);
}
BENCHMARK(BM_PhysicsEngineFrame);

}  // namespace
