#include "core/Skeleton.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// At rest, in metres for a build 1.8 m tall and of common width: across (x, one side's), up (y)
// and forward (z) of the joint, the same of the bone's end, and its radius.
struct BoneRest {
    glm::vec3 joint;
    glm::vec3 end;
    float radius;
};

constexpr std::array<BoneRest, kBoneCount> kRest{{
    {{0.0f, 0.96f, 0.0f}, {0.0f, 1.08f, 0.0f}, 0.15f},        // pelvis
    {{0.0f, 1.08f, 0.0f}, {0.0f, 1.26f, 0.0f}, 0.14f},        // spine
    {{0.0f, 1.26f, 0.0f}, {0.0f, 1.49f, 0.0f}, 0.16f},        // chest
    {{0.0f, 1.49f, 0.0f}, {0.0f, 1.57f, 0.0f}, 0.055f},       // neck
    {{0.0f, 1.57f, 0.0f}, {0.0f, 1.8f, 0.0f}, 0.115f},        // head
    {{-0.2f, 1.45f, 0.0f}, {-0.21f, 1.16f, 0.0f}, 0.052f},    // upper arm
    {{-0.21f, 1.16f, 0.0f}, {-0.215f, 0.9f, 0.0f}, 0.043f},   // lower arm
    {{-0.215f, 0.9f, 0.0f}, {-0.215f, 0.74f, 0.0f}, 0.045f},  // hand
    {{0.2f, 1.45f, 0.0f}, {0.21f, 1.16f, 0.0f}, 0.052f},
    {{0.21f, 1.16f, 0.0f}, {0.215f, 0.9f, 0.0f}, 0.043f},
    {{0.215f, 0.9f, 0.0f}, {0.215f, 0.74f, 0.0f}, 0.045f},
    {{-0.1f, 0.93f, 0.0f}, {-0.1f, 0.5f, 0.0f}, 0.075f},    // thigh
    {{-0.1f, 0.5f, 0.0f}, {-0.1f, 0.08f, 0.0f}, 0.057f},    // shin
    {{-0.1f, 0.08f, 0.0f}, {-0.1f, 0.045f, 0.2f}, 0.045f},  // foot: ankle to toes
    {{0.1f, 0.93f, 0.0f}, {0.1f, 0.5f, 0.0f}, 0.075f},
    {{0.1f, 0.5f, 0.0f}, {0.1f, 0.08f, 0.0f}, 0.057f},
    {{0.1f, 0.08f, 0.0f}, {0.1f, 0.045f, 0.2f}, 0.045f},
}};

constexpr float kCommonHeight = 1.8f;
// The head bone's joint is where the larger head is measured from.
constexpr float kHeadJoint = 1.57f;

}  // namespace

Skeleton::Skeleton(const BodyBuild& build) : build_(build) {
    const float tall = build.height / kCommonHeight;
    // A bigger head takes its height from the body below it, so the figure stays as tall.
    const float headRise = (kCommonHeight - kHeadJoint) * (build.headSize - 1.0f);
    const float below = (kHeadJoint - headRise) / kHeadJoint;
    const auto place = [&](glm::vec3 rest, bool inHead) {
        const float y = inHead ? (kHeadJoint - headRise) + (rest.y - kHeadJoint) * build.headSize
                               : rest.y * below;
        return glm::vec3(rest.x * build.width, y, rest.z) * tall;
    };
    for (const Bone bone : allBones()) {
        const BoneRest& rest = kRest[index(bone)];
        const bool head = bone == Bone::Head;
        joints_[index(bone)] = place(rest.joint, false);
        ends_[index(bone)] = place(rest.end, head);
        const float thickness = head ? build.headSize : build.width;
        radii_[index(bone)] = rest.radius * thickness * tall;
    }
}

std::array<glm::mat4, kBoneCount> Skeleton::boneMatrices(const SkeletonPose& pose) const {
    std::array<glm::mat4, kBoneCount> placed{};
    for (const Bone bone : allBones()) {
        const std::optional<Bone> parent = parentOf(bone);
        const glm::vec3 offset =
            parent ? joint(bone) - joint(*parent) : joint(bone) + pose.rootOffset;
        const glm::mat4 above = parent ? placed[index(*parent)] : glm::mat4(1.0f);
        placed[index(bone)] = glm::translate(above, offset) * glm::mat4_cast(pose[bone]);
    }
    return placed;
}

std::array<glm::mat4, kBoneCount> Skeleton::skinMatrices(
    std::array<glm::mat4, kBoneCount> placed) const {
    for (const Bone bone : allBones())
        placed[index(bone)] = glm::translate(placed[index(bone)], -joint(bone));
    return placed;
}

float Skeleton::lowestPoint(Bone bone, const glm::mat4& matrix) const {
    const glm::vec3 tip = matrix * glm::vec4(end(bone) - joint(bone), 1.0f);
    return std::min(matrix[3].y, tip.y) - radius(bone);
}
