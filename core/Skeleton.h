#pragma once

// A character's bones at rest, in the figure's own space (feet at the origin, facing +z, its
// left towards -x), and how thick each one is: the skinned mesh is wrapped around them and the
// ragdoll's bodies are cut from them, so the figure and its dead body are one build.

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "core/Bone.h"
#include "core/SkeletonPose.h"

// A character's proportions: how tall, how broad, how big its head.
struct BodyBuild {
    float height = 1.8f;
    float width = 1.0f;  // across the shoulders and round the limbs, 1 for the common build
    float headSize = 1.0f;

    bool operator==(const BodyBuild&) const = default;
};

class Skeleton {
public:
    explicit Skeleton(const BodyBuild& build = {});

    // Where a bone's joint is at rest.
    [[nodiscard]] glm::vec3 joint(Bone bone) const { return joints_[index(bone)]; }
    // Where a bone ends at rest: its child's joint, or its tip for the head, hands and feet.
    [[nodiscard]] glm::vec3 end(Bone bone) const { return ends_[index(bone)]; }
    // Its radius, for the flesh around it.
    [[nodiscard]] float radius(Bone bone) const { return radii_[index(bone)]; }
    [[nodiscard]] const BodyBuild& build() const { return build_; }

    // Every bone's place and turn in the figure's space, standing in `pose`.
    [[nodiscard]] std::array<glm::mat4, kBoneCount> boneMatrices(const SkeletonPose& pose) const;
    // How high the lowest point of a bone's flesh is (its joint or its end, less its radius),
    // the bone placed by `matrix` (one of boneMatrices', or one in world space).
    [[nodiscard]] float lowestPoint(Bone bone, const glm::mat4& matrix) const;
    // Bones placed so (boneMatrices'), each taken relative to its place at rest: what moves a
    // skinned vertex.
    [[nodiscard]] std::array<glm::mat4, kBoneCount> skinMatrices(
        std::array<glm::mat4, kBoneCount> placed) const;

private:
    BodyBuild build_;
    std::array<glm::vec3, kBoneCount> joints_{};
    std::array<glm::vec3, kBoneCount> ends_{};
    std::array<float, kBoneCount> radii_{};
};
