/*
 * Works out where a figure's bones are, in its own space or in the world. figureBones does the
 * main work: with BoneBodies it reads each bone's own object, otherwise the skeleton turns the
 * pose from figurePose into matrices. boneInWorld and lowestPointOf build on it, so each call
 * places every bone to answer for one.
 */
#include "core/FigureBones.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/Animator.h"
#include "core/BoneBodies.h"
#include "core/GameObject.h"
#include "core/Visual.h"

namespace {

// Height at which clip offsets apply unscaled; a build 0.9 tall gets 0.9 / 1.8, half the pelvis
// movement.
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
    // Built on the first call and then shared by every visual without a character.
    static const std::shared_ptr<const CharacterModel> plain =
        makeCharacterModel(plainLook(Colour::white()));
    return visual.character ? *visual.character : *plain;
}

CharacterLook lookOf(const Visual& visual) {
    return visual.character ? visual.character->look : plainLook(visual.material->colour);
}

std::array<glm::mat4, kBoneCount> figureBones(const GameObject& figure) {
    const auto* visual = figure.get<Visual>();
    // One arm is a temporary, so the conditional yields one; the reference keeps it alive until
    // the function returns.
    const Skeleton& skeleton = visual ? characterOf(*visual).skeleton : Skeleton();
    const auto* bodies = figure.get<BoneBodies>();
    if (!bodies) return skeleton.boneMatrices(figurePose(figure, skeleton));
    // Part poses are in world space; this inverse brings them into the figure's.
    const glm::mat4 toFigure = glm::inverse(figure.transform().pose().matrix());
    std::array<glm::mat4, kBoneCount> placed{};
    // A parent must come before its children here, since a bone without a part reads its parent's
    // finished matrix.
    for (const Bone bone : allBones()) {
        const std::optional<Bone> parent = parentOf(bone);
        if (const GameObject* part = bodies->parts[index(bone)].get()) {
            placed[index(bone)] = toFigure * part->transform().pose().matrix();
        } else if (parent) {
            // Carried by the bone above as it is at rest.
            placed[index(bone)] = glm::translate(placed[index(*parent)],
                                                 skeleton.joint(bone) - skeleton.joint(*parent));
        } else {
            placed[index(bone)] = glm::translate(glm::mat4(1.0f), skeleton.joint(bone));
        }
    }
    return placed;
}

glm::mat4 boneInWorld(const GameObject& figure, Bone bone) {
    return figure.transform().pose().matrix() * figureBones(figure)[index(bone)];
}

float lowestPointOf(const GameObject& figure, Bone bone) {
    const auto* visual = figure.get<Visual>();
    const Skeleton& skeleton = visual ? characterOf(*visual).skeleton : Skeleton();
    return skeleton.lowestPoint(bone, boneInWorld(figure, bone));
}
