#pragma once

// The Bullet shape of an object's body, made from its colliders: the collider's own shape when
// there is one centred on the object, a compound of every collider at its centre otherwise, and a
// point for a body without colliders (which the world filters out of every contact and ray).

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

class Collider;
class GameObject;

class BodyShape {
public:
    explicit BodyShape(const std::vector<const Collider*>& colliders);

    // The object's colliders, in the order it holds them.
    [[nodiscard]] static std::vector<const Collider*> collidersOf(const GameObject& object);

    [[nodiscard]] btCollisionShape& shape() const { return *shapes_.back(); }

private:
    // The parts first, the shape the body holds last.
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
};
