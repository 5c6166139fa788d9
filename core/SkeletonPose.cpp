/*
 * Blends the root offset linearly and each rotation by slerp, which takes the shorter arc; the
 * weight is not clamped.
 */
#include "core/SkeletonPose.h"

#include <glm/common.hpp>

SkeletonPose blend(const SkeletonPose& from, const SkeletonPose& to, float weight) {
    SkeletonPose mixed;
    mixed.rootOffset = glm::mix(from.rootOffset, to.rootOffset, weight);
    for (std::size_t i = 0; i < kBoneCount; ++i)
        mixed.rotations[i] = glm::slerp(from.rotations[i], to.rotations[i], weight);
    return mixed;
}
