#pragma once

#include "core/Collider.h"

class BoxCollider final : public Collider {
public:
    // `size`: the box's edge lengths along the object's own axes.
    explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), size_(size) {}

    [[nodiscard]] glm::vec3 size() const { return size_; }

private:
    glm::vec3 size_;
};
