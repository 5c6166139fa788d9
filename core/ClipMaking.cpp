/*
 * Turns short lists of angles into poses and sets a pose's height from its lowest point.
 */
#include "core/ClipMaking.h"

#include <algorithm>
#include <limits>

SkeletonPose posed(std::initializer_list<BoneTurn> turns, glm::vec3 rootOffset) {
    SkeletonPose pose;
    pose.rootOffset = rootOffset;
    // Bones not listed keep the pose's default turn; one listed twice takes the last.
    for (const BoneTurn& bone : turns) pose[bone.bone] = turn(bone.degrees);
    return pose;
}

glm::quat turn(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The product applies z first, then x, then y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

void keepOnGround(SkeletonPose& pose, const Skeleton& skeleton) {
    const auto placed = skeleton.boneMatrices(pose);
    float lowest = std::numeric_limits<float>::max();
    for (const Bone bone : allBones())
        lowest = std::min(lowest, skeleton.lowestPoint(bone, placed[index(bone)]));
    // A lowest point at -0.1 raises the pelvis by 0.1.
    pose.rootOffset.y -= lowest;
}
