#pragma once

// Bullet driven by hand, with nothing of the engine around it: the yardstick the engine's physics
// frames are measured against. Bodies never sleep, as the engine's never do.

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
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
        for (auto& constraint : constraints_) world_.removeConstraint(constraint.get());
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    // Mass 0 makes a static body.
    btRigidBody& addBox(glm::vec3 size, float mass, glm::vec3 position,
                        glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        return add(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f), mass,
                   position, rotation);
    }
    // `height` includes both caps.
    btRigidBody& addCapsule(float radius, float height, float mass, glm::vec3 position,
                            glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        return add(std::make_unique<btCapsuleShape>(radius, height - 2 * radius), mass, position,
                   rotation);
    }
    btRigidBody& addSphere(float radius, float mass, glm::vec3 position,
                           glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        return add(std::make_unique<btSphereShape>(radius), mass, position, rotation);
    }
    // Joined bodies do not collide with each other.
    void addConstraint(std::unique_ptr<btTypedConstraint> constraint) {
        world_.addConstraint(constraint.get(), true);
        constraints_.push_back(std::move(constraint));
    }

    void step() { world_.stepSimulation(Engine::kPhysicsStepSeconds, 0); }
    // Whether a ray from `from` along `direction` hits anything within `reach`.
    bool raycast(glm::vec3 from, glm::vec3 direction, float reach) {
        const btVector3 start(from.x, from.y, from.z);
        const btVector3 end = start + btVector3(direction.x, direction.y, direction.z) * reach;
        btCollisionWorld::ClosestRayResultCallback nearest(start, end);
        world_.rayTest(start, end, nearest);
        return nearest.hasHit();
    }

private:
    btRigidBody& add(std::unique_ptr<btCollisionShape> shape, float mass, glm::vec3 position,
                     glm::quat rotation) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia);
        body->setWorldTransform(
            btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                        btVector3(position.x, position.y, position.z)));
        body->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body.get());
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
        return *bodies_.back();
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
};
