#pragma once

// How a skeleton stands at one moment: each bone's turn at its joint, relative to its parent,
// and how far the pelvis has moved from where it stands at rest. The rest pose turns nothing.

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/Bone.h"

struct SkeletonPose {
    glm::vec3 rootOffset{0.0f};
    std::array<glm::quat, kBoneCount> rotations;

    SkeletonPose() { rotations.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

    [[nodiscard]] glm::quat& operator[](Bone bone) { return rotations[index(bone)]; }
    [[nodiscard]] const glm::quat& operator[](Bone bone) const { return rotations[index(bone)]; }
};

// `weight` of the way from `from` to `to` (0: from, 1: to).
[[nodiscard]] SkeletonPose blend(const SkeletonPose& from, const SkeletonPose& to, float weight);
