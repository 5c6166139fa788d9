#pragma once

// One object's part in the Bullet world: a body shaped by the object's colliders, dynamic or
// kinematic as its Rigidbody says (static without one), a trigger when a collider is, on its
// colliders' layer, and the pose last exchanged with the object's transform, which is how the body
// notices that game code moved the transform.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "core/CollisionLayer.h"
#include "platform/physics/BodyShape.h"

class Collider;
class GameObject;
class Rigidbody;

class BulletBody {
public:
    // Bullet's own filter groups hold the solid bodies; these two are the layers that pass each
    // other.
    static constexpr int kProjectileGroup = 1 << 6;
    static constexpr int kSeeThroughGroup = 1 << 7;
    static constexpr int kRayMask = btBroadphaseProxy::AllFilter & ~kSeeThroughGroup;

    // Adds `body` to `world` in the filter groups its colliders' layers put it in (a body without
    // colliders touches nothing). Flags first: Bullet files the body as static, kinematic or
    // dynamic when it joins.
    static void join(btDiscreteDynamicsWorld& world, btRigidBody& body,
                     const std::vector<const Collider*>& colliders);

    // Builds the body from the object's present components and adds it to `world`.
    BulletBody(GameObject& object, btDiscreteDynamicsWorld& world);
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;
    // Leaves the world.
    ~BulletBody();

    // Whether the body was built from the object's present Rigidbody and colliders, as they are.
    [[nodiscard]] bool matches(const GameObject& object) const;
    [[nodiscard]] bool belongsTo(const Rigidbody& rigidbody) const {
        return rigidbody_ == &rigidbody;
    }
    [[nodiscard]] bool isDynamic() const;
    [[nodiscard]] std::size_t colliderCount() const { return colliders_.size(); }

    // Takes up the Rigidbody's settings.
    void applySettings();
    // Before a step or a ray: follows the transform if it moved since the last exchange, and
    // says whether it did.
    bool takeTransform();
    void applyDrag(float seconds);
    // After a step: a dynamic body writes its pose to the transform.
    void giveTransform();

    [[nodiscard]] btRigidBody& body() { return *body_; }

private:
    GameObject* object_;
    Rigidbody* rigidbody_;
    std::vector<const Collider*> colliders_;
    bool trigger_;
    CollisionLayer layer_;
    btDiscreteDynamicsWorld* world_;
    BodyShape shape_;
    std::unique_ptr<btRigidBody> body_;
    glm::vec3 sharedPosition_;
    glm::quat sharedRotation_;
};
