#pragma once

// Bullet driven by hand, with nothing of the engine around it: the yardstick the engine's physics
// frames are measured against. Bodies are made as the engine's physics world makes them from an
// object's components, and never sleep, as the engine's never do.

#include <btBulletDynamicsCommon.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletPhysicsWorld.h"
#include "platform/physics/ContactTracker.h"

class BareBulletWorld {
public:
    // How a body moves, as its object's Rigidbody settings make it move.
    struct Motion {
        // 0 and not kinematic: a static body, as an object with colliders and no Rigidbody.
        float mass = 0.0f;
        bool kinematic = false;
        bool freezeRotation = false;
    };

    BareBulletWorld() { world_.setGravity(btVector3(0.0f, -9.81f, 0.0f)); }
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;
    ~BareBulletWorld() {
        for (auto& constraint : constraints_) world_.removeConstraint(constraint.get());
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    btRigidBody& addBox(glm::vec3 size, Motion motion, Transform::Pose pose) {
        return add(std::make_unique<btBoxShape>(toBullet(size * 0.5f)), motion, pose);
    }
    // `height` includes both caps.
    btRigidBody& addCapsule(float radius, float height, Motion motion, Transform::Pose pose) {
        return add(capsule(radius, height), motion, pose);
    }
    btRigidBody& addSphere(float radius, Motion motion, Transform::Pose pose) {
        return add(std::make_unique<btSphereShape>(radius), motion, pose);
    }
    // A body of one shape centred at `centre` in the body's own space; off its origin, the shape
    // goes into a compound, as the engine builds it from a collider with a centre.
    btRigidBody& addShape(std::unique_ptr<btCollisionShape> shape, glm::vec3 centre, Motion motion,
                          Transform::Pose pose) {
        if (centre == glm::vec3(0.0f)) return add(std::move(shape), motion, pose);
        auto compound = std::make_unique<btCompoundShape>();
        shapes_.push_back(std::move(shape));
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(centre)),
                                shapes_.back().get());
        return add(std::move(compound), motion, pose);
    }
    static std::unique_ptr<btCollisionShape> capsule(float radius, float height) {
        return std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
    }
    // Joined bodies do not collide with each other, as in the engine.
    void addConstraint(std::unique_ptr<btTypedConstraint> constraint) {
        world_.addConstraint(constraint.get(), true);
        constraints_.push_back(std::move(constraint));
    }

    void step() { world_.stepSimulation(Engine::kPhysicsStepSeconds, 0); }
    // Cast as the engine casts rays; whether the ray hit anything.
    bool raycast(glm::vec3 origin, glm::vec3 direction) {
        const btVector3 from = toBullet(origin);
        const btVector3 to =
            toBullet(origin + glm::normalize(direction) * BulletPhysicsWorld::kRayReach);
        btCollisionWorld::ClosestRayResultCallback nearest(from, to);
        world_.rayTest(from, to, nearest);
        return nearest.hasHit();
    }

    [[nodiscard]] int touchingManifolds() const {
        return ContactTracker::touchingManifolds(dispatcher_);
    }

private:
    btRigidBody& add(std::unique_ptr<btCollisionShape> shape, Motion motion, Transform::Pose pose) {
        const bool dynamic = motion.mass > 0.0f && !motion.kinematic;
        const float mass = dynamic ? motion.mass : 0.0f;
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (dynamic) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia);
        body->setWorldTransform(toBullet(pose.position, pose.rotation));
        // A kinematic body's first velocity counts from here.
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->setActivationState(DISABLE_DEACTIVATION);
        if (motion.kinematic) {
            body->setCollisionFlags(
                (body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        if (motion.freezeRotation) body->setAngularFactor(0.0f);
        // After the flags: Bullet files the body as static, kinematic or dynamic when it joins.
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
