#pragma once

// Where a level can be played: an axis-aligned rectangle on the ground (x, z), on the level's
// root. Its edges are walls, railings or kerbs with colliders, so nobody walks out; whatever is
// thrown out lands on a catch floor `catchDepth` below the ground.

#include <glm/vec2.hpp>

#include "core/Component.h"

class ArenaBounds final : public Component {
public:
    ArenaBounds(glm::vec2 min, glm::vec2 max) : min(min), max(max) {}

    [[nodiscard]] bool contains(glm::vec2 groundSpot) const {
        return groundSpot.x >= min.x && groundSpot.x <= max.x && groundSpot.y >= min.y &&
               groundSpot.y <= max.y;
    }

    // The corner of least x and z, and of greatest; a spot is (x, z).
    glm::vec2 min;
    glm::vec2 max;
    static constexpr float catchDepth = 6.0f;
};
