#pragma once

// Bullet driven by hand, with nothing of the engine around it: the yardstick the engine's physics
// frames are measured against. Bodies never sleep, as the engine's never do.

#include <btBulletDynamicsCommon.h>

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "core/Engine.h"

class BareBulletWorld {
public:
    BareBulletWorld() { world_.setGravity(btVector3(0.0f, -9.81f, 0.0f)); }
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;
    ~BareBulletWorld() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    // Mass 0 makes a static body.
    void addBox(glm::vec3 size, float mass, glm::vec3 position) {
        add(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f), mass, position);
    }
    // `height` includes both caps.
    void addCapsule(float radius, float height, float mass, glm::vec3 position) {
        add(std::make_unique<btCapsuleShape>(radius, height - 2 * radius), mass, position);
    }
    void addSphere(float radius, float mass, glm::vec3 position) {
        add(std::make_unique<btSphereShape>(radius), mass, position);
    }

    void step() { world_.stepSimulation(Engine::kPhysicsStepSeconds, 0); }

private:
    void add(std::unique_ptr<btCollisionShape> shape, float mass, glm::vec3 position) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                            btVector3(position.x, position.y, position.z)));
        body->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body.get());
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};
