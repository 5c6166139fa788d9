#pragma once

// The shape of an object's body, centred at `center` in the object's own space. Shapes are
// fixed when the collider is made, so a body never disagrees with its colliders. Several
// colliders on one object make one body; colliders on other objects make bodies of their own.
// A trigger collider makes its whole body a trigger: it reports overlaps and pushes nothing.
// A body takes its layer from the first of its colliders that is not Solid.

#include <glm/vec3.hpp>

#include "core/CollisionLayer.h"
#include "core/PhysicsComponent.h"

class Collider : public PhysicsComponent {
public:
    [[nodiscard]] glm::vec3 center() const { return center_; }
    [[nodiscard]] bool isTrigger() const { return trigger_; }
    // A body already in the world is rebuilt to take it up.
    void setTrigger(bool trigger);
    [[nodiscard]] CollisionLayer layer() const { return layer_; }
    // A body already in the world is rebuilt to take it up.
    void setLayer(CollisionLayer layer);

protected:
    explicit Collider(glm::vec3 center) : center_(center) {}

private:
    void rebuildBody();

    glm::vec3 center_;
    bool trigger_ = false;
    CollisionLayer layer_ = CollisionLayer::Solid;
};
