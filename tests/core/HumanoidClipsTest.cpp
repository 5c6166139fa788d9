// The humanoid's clips, played as the animator plays them, measured on its skeleton.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/Animator.h"
#include "core/HumanoidClips.h"
#include "core/Skeleton.h"
#include "tests/doubles/DoublesEngineFixture.h"

namespace {

// Places all bones once for the pose, then takes the minimum over them. The start value of 1e9
// lies far above any figure, so the first bone replaces it.
float lowestOf(const Skeleton& skeleton, const SkeletonPose& pose) {
    const auto placed = skeleton.boneMatrices(pose);
    float lowest = 1e9f;
    for (const Bone bone : allBones())
        lowest = std::min(lowest, skeleton.lowestPoint(bone, placed[index(bone)]));
    return lowest;
}

}  // namespace

// The count of four keys demands that a clip holds real motion, and the lowercase "run" shows that
// a near miss gives null and not a default clip.
TEST(HumanoidClipsTest, EveryStateTheGamePlaysHasItsClip) {
    for (const char* state : {"Idle", "Run", "Roll", "dance", "dance1", "dance2", "dance4",
                              "dance5", "dance6", "death", "Salute", "LookAround", "Stagger"}) {
        const AnimationClip* clip = humanoidClip(state);
        ASSERT_NE(clip, nullptr) << state;
        EXPECT_GE(clip->keys.size(), 4u) << state;
    }
    EXPECT_EQ(humanoidClip("run"), nullptr) << "names are matched exactly";
}

TEST(HumanoidClipsTest, ARunningFootStandsStillOnTheGroundWhileItCarriesTheBody) {
    const Skeleton skeleton;
    const AnimationClip& run = *humanoidClip("Run");
    constexpr float kSpeed = 5.0f;
    // Frames of a runner moving along +z, the clip played to match its speed.
    int grounded = 0;
    std::optional<float> planted;
    for (int frame = 0; frame < 120; ++frame) {
        const float seconds = static_cast<float>(frame) / 240.0f;
        // Distance covered divided by travel gives passes of the cycle, and times duration gives
        // clip time. The feet thus keep pace with the ground whatever speed is chosen.
        const SkeletonPose pose = run.sample(seconds * kSpeed / run.travel * run.duration);
        const glm::mat4 foot = skeleton.boneMatrices(pose)[index(Bone::FootLeft)];
        const float sole = skeleton.lowestPoint(Bone::FootLeft, foot);
        // The fourth column of the matrix is the foot's position relative to the figure. Adding
        // the distance run so far turns it into a place on the ground, which must stay fixed while
        // the foot stands.
        const float worldZ = foot[3].z + kSpeed * seconds;
        if (sole > 0.005f) {
            // A sole more than 0.005 above the ground is in the air. Forgetting the old place lets
            // the next landing set its own.
            planted.reset();
            continue;
        }
        ++grounded;
        if (!planted) planted = worldZ;
        EXPECT_NEAR(worldZ, *planted, 0.01f) << "frame " << frame;
        EXPECT_GT(sole, -0.01f) << "frame " << frame;
    }
    // Without this count a foot that never landed would pass, since the checks above run for
    // grounded frames only.
    EXPECT_GT(grounded, 15) << "the foot stands a part of each pass";
}

TEST(HumanoidClipsTest, TheRollAndTheFallKeepTheBodyOnTheGroundNotInIt) {
    const Skeleton skeleton;
    for (const char* state : {"Roll", "death"}) {
        const AnimationClip& clip = *humanoidClip(state);
        float lowestPelvis = 1e9f;
        for (float t = 0.0f; t <= clip.duration; t += clip.duration / 40.0f) {
            const SkeletonPose pose = clip.sample(t);
            EXPECT_NEAR(lowestOf(skeleton, pose), 0.0f, 0.03f) << state << " at " << t;
            // Index 0 takes the first bone's matrix, and [3].y is the height in its translation
            // column.
            lowestPelvis = std::min(lowestPelvis, skeleton.boneMatrices(pose)[0][3].y);
        }
        // A figure that stayed upright would also keep its lowest point at the ground, so the
        // descent is checked separately.
        EXPECT_LT(lowestPelvis, 0.5f) << state << " brings the body down";
    }
}

class AnimatorBlendTest : public DoublesEngineFixture {};

TEST_F(AnimatorBlendTest, ANewStateBlendsInFromThePoseBefore) {
    GameObject& figure = object("figure");
    auto& animator = figure.add<Animator>(std::vector<std::string>{"Idle", "dance"});
    const auto arm = [&animator] {
        // The angle of the arm's rotation about whatever axis it has, so one number can follow the
        // blend.
        return glm::degrees(glm::angle(animator.pose()[Bone::UpperArmRight]));
    };
    animator.animate(0.5f, 0.0f);
    const float idle = arm();
    animator.play("dance");
    animator.animate(Animator::kBlendSeconds / 2, 0.0f);
    const float halfway = arm();
    // Together with the half before it, this makes one and a half blend times, so the new clip is
    // past its blend when the arm is measured.
    animator.animate(Animator::kBlendSeconds, 0.0f);
    const float danced = arm();
    EXPECT_GT(danced, 120.0f);
    EXPECT_GT(halfway, idle + 20.0f);
    EXPECT_LT(halfway, danced - 20.0f) << "no jump into the new clip";
}
