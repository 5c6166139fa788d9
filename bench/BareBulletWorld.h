#pragma once

// Bullet driven by hand, with nothing of the engine around it: the yardstick the engine's physics
// frames are measured against. Bodies are made as the engine's physics world makes them from an
// object's components, and never sleep, as the engine's never do.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "core/Collider.h"
#include "core/Engine.h"
#include "core/Transform.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletPhysicsWorld.h"
#include "platform/physics/ContactTracker.h"

class BareBulletWorld {
public:
    // How a body moves, as its object's Rigidbody makes it move.
    struct Motion {
        // 0 and not kinematic: a static body, as an object with colliders and no Rigidbody.
        float mass = 0.0f;
        bool kinematic = false;
        bool freezeRotation = false;
        bool gravity = true;
    };

    BareBulletWorld() { world_.setGravity(btVector3(0.0f, -9.81f, 0.0f)); }
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;
    ~BareBulletWorld() {
        for (auto& constraint : constraints_) world_.removeConstraint(constraint.get());
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    // A body shaped, filtered and made a trigger by `colliders`, as the engine makes it.
    btRigidBody& add(const std::vector<const Collider*>& colliders, Motion motion,
                     Transform::Pose pose) {
        auto shape = std::make_unique<BodyShape>(colliders);
        const bool dynamic = motion.mass > 0.0f && !motion.kinematic;
        const float mass = dynamic ? motion.mass : 0.0f;
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (dynamic) shape->shape().calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape->shape(), inertia);
        body->setWorldTransform(toBullet(pose.position, pose.rotation));
        // A kinematic body's first velocity counts from here.
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->setActivationState(DISABLE_DEACTIVATION);
        int flags = body->getCollisionFlags();
        if (motion.kinematic) {
            flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) |
                    btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        if (std::ranges::any_of(colliders, &Collider::isTrigger))
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body->setCollisionFlags(flags);
        if (motion.freezeRotation) body->setAngularFactor(0.0f);
        BulletBody::join(world_, *body, colliders);
        if (!motion.gravity) body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
        return *bodies_.back();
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
        nearest.m_collisionFilterMask = BulletBody::kRayMask;
        world_.rayTest(from, to, nearest);
        return nearest.hasHit();
    }

    [[nodiscard]] int touchingManifolds() const {
        return ContactTracker::touchingManifolds(dispatcher_);
    }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<BodyShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
};
