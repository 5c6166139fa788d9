#include "core/FigureBones.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/Visual.h"

namespace {

constexpr float kCommonHeight = 1.8f;

}  // namespace

SkeletonPose figurePose(const GameObject& figure, const Skeleton& skeleton) {
    const auto* animator = figure.get<Animator>();
    SkeletonPose pose = animator ? animator->pose() : SkeletonPose();
    // Clips move the pelvis for the common build.
    pose.rootOffset *= skeleton.build().height / kCommonHeight;
    return pose;
}

const CharacterModel& characterOf(const Visual& visual) {
    static const std::shared_ptr<const CharacterModel> plain =
        makeCharacterModel(plainLook(Colour::white()));
    return visual.character ? *visual.character : *plain;
}

CharacterLook lookOf(const Visual& visual) {
    return visual.character ? visual.character->look : plainLook(visual.material->colour);
}

std::array<glm::mat4, kBoneCount> figureBones(const GameObject& figure) {
    const auto* visual = figure.get<Visual>();
    const Skeleton& skeleton = visual ? characterOf(*visual).skeleton : Skeleton();
    return skeleton.boneMatrices(figurePose(figure, skeleton));
}

glm::mat4 boneInWorld(const GameObject& figure, Bone bone) {
    const Transform::Pose pose = figure.transform().pose();
    const glm::mat4 place =
        glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
    return place * figureBones(figure)[index(bone)];
}

float lowestPointOf(const GameObject& figure, Bone bone) {
    const auto* visual = figure.get<Visual>();
    const Skeleton& skeleton = visual ? characterOf(*visual).skeleton : Skeleton();
    return skeleton.lowestPoint(bone, boneInWorld(figure, bone));
}
