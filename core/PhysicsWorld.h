#pragma once

// The rigid-body simulation, a platform service reached through Services. Objects take part
// through their components: a Rigidbody makes a moving body, colliders give it its shape, and
// colliders without a Rigidbody make a static body. Those components join and leave the world
// as their object becomes active or inactive or is destroyed; game code talks to Rigidbody and
// casts rays, and only the engine steps the world.
//
// One step, in order: bodies take up their objects' transforms (kinematic bodies follow them,
// others are moved only when game code moved the transform), the world simulates, dynamic bodies
// write their pose back to their transforms, and the pairs that started and stopped touching are
// collected.

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "core/ContactBegin.h"
#include "core/ContactEnd.h"
#include "core/ForceMode.h"
#include "core/RaycastHit.h"

class GameObject;
class Joint;
class Rigidbody;

class PhysicsWorld {
public:
    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    virtual ~PhysicsWorld() = default;

    // The object joins, or its physics components changed: its body is (re)built from them.
    virtual void attach(GameObject& object) = 0;
    // The object leaves; it no longer touches anything or stops rays.
    virtual void detach(const GameObject& object) = 0;
    // Every object leaves, as when the engine that owns them goes away.
    virtual void detachAll() = 0;

    // The body takes up changed settings of its Rigidbody (mass, kinematic, gravity, rotation).
    virtual void applySettings(const Rigidbody& rigidbody) = 0;
    // Zero while the body's object takes no part.
    [[nodiscard]] virtual glm::vec3 velocity(const Rigidbody& rigidbody) const = 0;
    virtual void setVelocity(const Rigidbody& rigidbody, glm::vec3 velocity) = 0;
    virtual void addForce(const Rigidbody& rigidbody, glm::vec3 force, ForceMode mode) = 0;

    // The joint holds its two bodies from the next step on, whenever both are in the world.
    virtual void addJoint(const Joint& joint) = 0;
    virtual void removeJoint(const Joint& joint) = 0;

    virtual void step(float seconds) = 0;
    // The pairs that started touching in the last step; a second call gives none.
    [[nodiscard]] virtual std::vector<ContactBegin> takeBegunContacts() = 0;
    // The pairs that stopped touching in the last step; a second call gives none.
    [[nodiscard]] virtual std::vector<ContactEnd> takeEndedContacts() = 0;

    // The nearest body along the ray, however far; rays starting inside a body pass out of it.
    [[nodiscard]] virtual std::optional<RaycastHit> raycast(glm::vec3 origin,
                                                            glm::vec3 direction) = 0;
};
