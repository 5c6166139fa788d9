/*
 * Chooses and owns the Bullet shapes for one body. collidersOf gathers an object's colliders, and
 * the constructor turns that list into a single shape, which shape() finds at the back of the
 * vector, so whatever is built must push the final shape last.
 */
#include "platform/physics/BodyShape.h"

#include <algorithm>

#include "core/BoxCollider.h"
#include "core/CapsuleCollider.h"
#include "core/GameObject.h"
#include "core/Require.h"
#include "core/SphereCollider.h"
#include "platform/physics/BulletMath.h"

namespace {

constexpr float kPointRadius = 0.01f;

std::unique_ptr<btCollisionShape> shapeOf(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // Bullet's box takes half extents.
        return std::make_unique<btBoxShape>(toBullet(box->size() * 0.5f));
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return std::make_unique<btSphereShape>(sphere->radius());
    }
    const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider);
    require(capsule != nullptr, "a collider kind the physics world cannot shape");
    // Bullet's capsule height is the straight part between the caps.
    const float straight = std::max(0.0f, capsule->height() - 2.0f * capsule->radius());
    // Height 2 with radius 0.5 leaves a straight part of 1; a height below twice the radius gives
    // 0, a plain ball.
    return std::make_unique<btCapsuleShape>(capsule->radius(), straight);
}

}  // namespace

BodyShape::BodyShape(const std::vector<const Collider*>& colliders) {
    if (colliders.empty()) {
        shapes_.push_back(std::make_unique<btSphereShape>(kPointRadius));
    } else if (colliders.size() == 1 && colliders.front()->center() == glm::vec3(0.0f)) {
        shapes_.push_back(shapeOf(*colliders.front()));
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        for (const Collider* collider : colliders) {
            shapes_.push_back(shapeOf(*collider));
            const btTransform offset(btQuaternion::getIdentity(), toBullet(collider->center()));
            // The compound only points at its children and does not own them; shapes_ keeps them
            // alive, and its growth moves the owning pointers, not the shapes.
            compound->addChildShape(offset, shapes_.back().get());
        }
        shapes_.push_back(std::move(compound));
    }
}

std::vector<const Collider*> BodyShape::collidersOf(const GameObject& object) {
    std::vector<const Collider*> colliders;
    for (const auto& component : object.components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
            colliders.push_back(collider);
        }
    }
    return colliders;
}
