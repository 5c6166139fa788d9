/*
 * A spherical collider that hands its centre to the base and keeps a radius fixed at construction.
 */
#pragma once

#include "core/Collider.h"

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), radius_(radius) {}

    [[nodiscard]] float radius() const { return radius_; }

private:
    float radius_;
};
