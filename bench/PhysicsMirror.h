#pragma once

// The bodies and joints of an engine's active objects copied into a bare Bullet world: the same
// shapes (every collider of each object), masses, poses and constraints, with nothing of the
// engine around them, so a benchmark compares the engine with Bullet on exactly the bodies of a
// real scene. (The engine's drag has no counterpart: bodies at rest, as those measured, do not
// feel it.)

#include <memory>
#include <unordered_map>

#include "bench/BareBulletWorld.h"
#include "core/Collider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Joint.h"
#include "core/PhysicsComponent.h"
#include "core/Rigidbody.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/BulletConstraint.h"
#include "platform/physics/BulletPhysicsWorld.h"

inline btRigidBody& mirrorBody(const GameObject& object, BareBulletWorld& bare,
                               BulletPhysicsWorld::Census& copied) {
    const std::vector<const Collider*> colliders = BodyShape::collidersOf(object);
    BareBulletWorld::Motion motion;
    if (const Rigidbody* rigidbody = object.get<Rigidbody>()) {
        motion = {rigidbody->mass(), rigidbody->isKinematic(), rigidbody->freezeRotation(),
                  rigidbody->useGravity()};
    }
    ++copied.bodies;
    copied.colliders += colliders.size();
    return bare.add(colliders, motion, object.transform().pose());
}

// What was copied, which must be what the engine's world holds. Joints are copied from the
// engine's own constraints, which were made where the bodies stood when they were joined: made
// anew from where the bodies lie now, a settled ragdoll's limbs would swing around another rest.
inline BulletPhysicsWorld::Census mirrorPhysics(const Engine& engine,
                                                const BulletPhysicsWorld& physics,
                                                BareBulletWorld& bare) {
    BulletPhysicsWorld::Census copied;
    std::unordered_map<const GameObject*, btRigidBody*> bodies;
    for (const auto& object : engine.objects()) {
        if (object->activeInHierarchy() && object->get<PhysicsComponent>())
            bodies[object.get()] = &mirrorBody(*object, bare, copied);
    }
    for (const auto& object : engine.objects()) {
        const auto own = bodies.find(object.get());
        if (own == bodies.end()) continue;
        for (const auto& component : object->components()) {
            const auto* joint = componentCast<const Joint>(component.get());
            const btTypedConstraint* model = joint ? physics.constraintOf(*joint) : nullptr;
            if (!model || !joint->connectedBody) continue;
            const auto connected = bodies.find(&joint->connectedBody->gameObject());
            if (connected == bodies.end()) continue;
            bare.addConstraint(copyConstraint(*model, *own->second, *connected->second));
            ++copied.joints;
        }
    }
    return copied;
}
