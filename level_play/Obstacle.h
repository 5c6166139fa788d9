#pragma once

// Something standing in a level that is not a character or a box: a wall, a parked car, a low
// wall. Its object stands on the ground at the middle of its footprint, axis-aligned, and carries
// a box collider of the same extents (a see-through one when bullets pass it). Plain data for
// whoever plans a way through the level.

#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "core/Component.h"

enum class ObstacleKind {
    Wall,
    Barrier,
    Pillar,
    ParkedCar,
    Crate,
    // Stops a person; a bullet's line passes over it.
    LowWall,
    // Stops a person; a bullet passes through it.
    Fence,
};

// The word the content names a kind by ("parked car"); none for a word it does not know.
[[nodiscard]] std::optional<ObstacleKind> obstacleKindNamed(std::string_view word);

class Obstacle final : public Component {
public:
    Obstacle(ObstacleKind kind, glm::vec3 halfExtents, bool blocksPeople, bool blocksBullets)
        : kind(kind),
          halfExtents(halfExtents),
          blocksPeople(blocksPeople),
          blocksBullets(blocksBullets) {}

    ObstacleKind kind;
    // Half its width (x), height (y) and depth (z); its collider spans twice these.
    glm::vec3 halfExtents;
    bool blocksPeople;
    // False for a fence a bullet flies through and for a wall lower than the bullet's line.
    bool blocksBullets;
};
