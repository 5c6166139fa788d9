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
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    void addBox(glm::vec3 size, Motion motion, Transform::Pose pose) {
        add(std::make_unique<btBoxShape>(toBullet(size * 0.5f)), motion, pose);
    }
    // `height` includes both caps.
    void addCapsule(float radius, float height, Motion motion, Transform::Pose pose) {
        add(capsule(radius, height), motion, pose);
    }
    // A capsule standing on `pose.position`: its collider's centre is half its height up, so
    // the body's shape is a compound holding the capsule, as the engine builds it.
    void addStandingCapsule(float radius, float height, Motion motion, Transform::Pose pose) {
        auto standing = std::make_unique<btCompoundShape>();
        shapes_.push_back(capsule(radius, height));
        const btTransform offset(btQuaternion::getIdentity(), btVector3(0.0f, height / 2, 0.0f));
        standing->addChildShape(offset, shapes_.back().get());
        add(std::move(standing), motion, pose);
    }
    void addSphere(float radius, Motion motion, Transform::Pose pose) {
        add(std::make_unique<btSphereShape>(radius), motion, pose);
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
    static std::unique_ptr<btCollisionShape> capsule(float radius, float height) {
        return std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
    }

    void add(std::unique_ptr<btCollisionShape> shape, Motion motion, Transform::Pose pose) {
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
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};
