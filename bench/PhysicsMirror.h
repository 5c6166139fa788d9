#pragma once

// The bodies and joints of an engine's active objects copied into a bare Bullet world: the same
// shapes, masses, poses and constraints, with nothing of the engine around them, so a benchmark
// compares the engine with Bullet on exactly the bodies of a real scene. (The engine's drag has
// no counterpart: bodies at rest, as those measured, do not feel it.)

#include <memory>
#include <unordered_map>

#include "bench/BareBulletWorld.h"
#include "core/BoxCollider.h"
#include "core/CapsuleCollider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Joint.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"
#include "platform/physics/BulletConstraint.h"

inline std::unique_ptr<btCollisionShape> mirrorShape(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return std::make_unique<btBoxShape>(toBullet(box->size() * 0.5f));
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return std::make_unique<btSphereShape>(sphere->radius());
    const auto& capsule = dynamic_cast<const CapsuleCollider&>(collider);
    return BareBulletWorld::capsule(capsule.radius(), capsule.height());
}

inline btRigidBody& mirrorBody(const GameObject& object, const Collider& collider,
                               BareBulletWorld& bare) {
    const Rigidbody* rigidbody = object.get<Rigidbody>();
    BareBulletWorld::Motion motion;
    if (rigidbody) {
        motion = {rigidbody->mass(), rigidbody->isKinematic(), rigidbody->freezeRotation()};
    }
    const Transform::Pose pose = object.transform().pose();
    btRigidBody& body = bare.addShape(mirrorShape(collider), collider.center(), motion, pose);
    if (rigidbody && !rigidbody->useGravity()) body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    return body;
}

inline void mirrorPhysics(const Engine& engine, BareBulletWorld& bare) {
    std::unordered_map<const GameObject*, btRigidBody*> bodies;
    for (const auto& object : engine.objects()) {
        const auto* collider = object->get<Collider>();
        if (object->activeInHierarchy() && collider)
            bodies[object.get()] = &mirrorBody(*object, *collider, bare);
    }
    for (const auto& object : engine.objects()) {
        const auto* joint = object->get<Joint>();
        if (!joint || !bodies.contains(object.get()) || !joint->connectedBody) continue;
        const auto connected = bodies.find(&joint->connectedBody->gameObject());
        if (connected == bodies.end()) continue;
        bare.addConstraint(makeConstraint(*joint, *bodies[object.get()], *connected->second));
    }
}
