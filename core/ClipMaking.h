#pragma once

// What the humanoid's clips are written with: poses as a few turned bones, and the pelvis set
// at the height that keeps the body's lowest point on the ground.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>

#include "core/Bone.h"
#include "core/Skeleton.h"
#include "core/SkeletonPose.h"

// Degrees about x (positive leans an upright bone forward and swings a hanging one back), then
// y (positive turns to the figure's right), then z (positive swings a hanging bone towards +x).
[[nodiscard]] glm::quat turn(glm::vec3 degrees);

struct BoneTurn {
    Bone bone;
    glm::vec3 degrees;
};

[[nodiscard]] SkeletonPose posed(std::initializer_list<BoneTurn> turns,
                                 glm::vec3 rootOffset = glm::vec3(0.0f));

// Moves the pelvis up or down until the lowest point of the flesh just touches the ground.
void keepOnGround(SkeletonPose& pose, const Skeleton& skeleton);
