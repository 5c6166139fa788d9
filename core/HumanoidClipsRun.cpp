#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "core/ClipMaking.h"
#include "core/HumanoidClips.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// One pass: a step of each foot, this far over the ground.
constexpr float kCycleMetres = 2.4f;
// The share of the pass each foot stands on the ground.
constexpr float kStanceShare = 0.3f;
constexpr float kStanceLength = kCycleMetres * kStanceShare;
// The hips run lower than they stand, so the legs reach the ground at both ends of the stance.
constexpr float kHipDrop = 0.085f;
constexpr float kSwingLift = 0.28f;
constexpr int kKeys = 24;
// At the common build and the runner's top speed: how long a pass takes.
constexpr float kCycleSeconds = kCycleMetres / 5.0f;

struct LegTurns {
    float thigh, shin, foot;  // degrees about x
};

// The thigh, knee and foot turns that put the ankle `ankle` from the hip (x: forward, y: down),
// the knee in front, and the foot pitched `footPitch` from flat (positive: toes down).
LegTurns reach(const Skeleton& skeleton, glm::vec2 ankle, float footPitch) {
    const float upper =
        glm::length(skeleton.end(Bone::ThighLeft) - skeleton.joint(Bone::ThighLeft));
    const float lower = glm::length(skeleton.end(Bone::ShinLeft) - skeleton.joint(Bone::ShinLeft));
    const float distance = std::min(glm::length(ankle), 0.999f * (upper + lower));
    // From straight down towards forward.
    const float towards = std::atan2(ankle.x, ankle.y);
    const float atHip = std::acos(
        std::clamp((upper * upper + distance * distance - lower * lower) / (2 * upper * distance),
                   -1.0f, 1.0f));
    const float atKnee = std::acos(std::clamp(
        (upper * upper + lower * lower - distance * distance) / (2 * upper * lower), -1.0f, 1.0f));
    const float thigh = -(towards + atHip);
    const float shin = kPi - atKnee;
    return {glm::degrees(thigh), glm::degrees(shin), -glm::degrees(thigh + shin) + footPitch};
}

// Where a foot is, `phase` (0 to 1) into its own pass, from under the hip: height, forward.
struct FootPlace {
    glm::vec2 ankle;  // x: height above the ground, y: forward
    float pitch;
};

FootPlace footAt(float phase, float ankleHeight) {
    if (phase < kStanceShare) {
        const float along = phase / kStanceShare;
        return {{ankleHeight, kStanceLength * (0.5f - along)}, 0.0f};
    }
    const float along = (phase - kStanceShare) / (1.0f - kStanceShare);
    const float eased = along * along * (3.0f - 2.0f * along);
    return {{ankleHeight + kSwingLift * std::sin(kPi * along), kStanceLength * (eased - 0.5f)},
            35.0f * std::sin(kPi * along)};
}

}  // namespace

AnimationClip makeRunClip() {
    const Skeleton skeleton;
    const float hip = skeleton.joint(Bone::ThighLeft).y;
    const float ankleHeight = skeleton.joint(Bone::FootLeft).y;
    AnimationClip clip{"Run", kCycleSeconds, true, kCycleMetres, false, {}};
    for (int key = 0; key < kKeys; ++key) {
        const float phase = static_cast<float>(key) / kKeys;
        // Highest in the flight between the stances.
        const float bob = 0.03f * std::abs(std::sin(2 * kPi * (phase - kStanceShare / 2)));
        const float hipHeight = hip - kHipDrop + bob;
        SkeletonPose pose;
        pose.rootOffset.y = hipHeight - hip;
        const auto leg = [&](float ownPhase, Bone thigh, Bone shin, Bone foot) {
            const FootPlace place = footAt(std::fmod(ownPhase, 1.0f), ankleHeight);
            const LegTurns turns =
                reach(skeleton, {place.ankle.y, hipHeight - place.ankle.x}, place.pitch);
            pose[thigh] = turn({turns.thigh, 0, 0});
            pose[shin] = turn({turns.shin, 0, 0});
            pose[foot] = turn({turns.foot, 0, 0});
        };
        leg(phase, Bone::ThighLeft, Bone::ShinLeft, Bone::FootLeft);
        leg(phase + 0.5f, Bone::ThighRight, Bone::ShinRight, Bone::FootRight);
        // Each arm swings against its leg.
        const float swing = 45.0f * std::cos(2 * kPi * (phase + kStanceShare / 2));
        pose[Bone::UpperArmLeft] = turn({swing, 0, -8});
        pose[Bone::UpperArmRight] = turn({-swing, 0, 8});
        pose[Bone::LowerArmLeft] = turn({-85, 0, 0});
        pose[Bone::LowerArmRight] = turn({-85, 0, 0});
        pose[Bone::Spine] = turn({8, 4.0f * std::sin(2 * kPi * phase), 0});
        pose[Bone::Chest] = turn({4, -10.0f * std::cos(2 * kPi * phase), 0});
        pose[Bone::Neck] = turn({-8, 0, 0});
        clip.keys.push_back({clip.duration * phase, pose});
    }
    return clip;
}
