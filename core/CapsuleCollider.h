#pragma once

#include "core/Collider.h"

// A capsule standing along the object's up axis; `height` runs from the bottom of the lower cap
// to the top of the upper one.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f,
                             glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), radius_(radius), height_(height) {}

    [[nodiscard]] float radius() const { return radius_; }
    [[nodiscard]] float height() const { return height_; }

private:
    float radius_;
    float height_;
};
