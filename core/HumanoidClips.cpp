#include "core/HumanoidClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/ClipMaking.h"

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

using Pose = std::function<SkeletonPose(float along)>;

// `count` keys of `pose` evenly over the clip (`along` from 0 to 1), each kept on the ground
// unless the motion leaves it.
AnimationClip keyed(std::string name, float duration, bool loops, int count, const Pose& pose,
                    bool grounded = true) {
    const Skeleton skeleton;
    AnimationClip clip{std::move(name), duration, loops, 0.0f, count <= 4, {}};
    const int last = loops ? count : count - 1;
    for (int key = 0; key < count; ++key) {
        const float along = static_cast<float>(key) / static_cast<float>(std::max(last, 1));
        SkeletonPose at = pose(along);
        if (grounded) keepOnGround(at, skeleton);
        clip.keys.push_back({duration * along, at});
    }
    return clip;
}

float wave(float along, float times = 1.0f) { return std::sin(kTau * along * times); }

SkeletonPose standing(float breath) {
    return posed({{Bone::Chest, {1.5f * breath, 0, 0}},
                  {Bone::Neck, {-1.0f * breath, 0, 0}},
                  {Bone::UpperArmLeft, {2, 0, -5.0f - 2.0f * breath}},
                  {Bone::UpperArmRight, {2, 0, 5.0f + 2.0f * breath}},
                  {Bone::LowerArmLeft, {-10, 0, 0}},
                  {Bone::LowerArmRight, {-10, 0, 0}}},
                 {0, 0.004f * breath, 0});
}

AnimationClip idle() {
    return keyed("Idle", 3.6f, true, 12, [](float t) { return standing(wave(t)); });
}

AnimationClip lookAround() {
    return keyed("LookAround", 4.0f, true, 16, [](float t) {
        SkeletonPose pose = standing(wave(t, 2.0f));
        pose[Bone::Neck] = turn({0, 25.0f * wave(t), 0});
        pose[Bone::Head] = turn({-5.0f * std::abs(wave(t)), 30.0f * wave(t), 0});
        pose[Bone::Chest] = turn({0, 12.0f * wave(t), 0});
        return pose;
    });
}

AnimationClip salute() {
    return keyed("Salute", 2.0f, true, 4, [](float t) {
        SkeletonPose pose = standing(wave(t));
        pose[Bone::UpperArmRight] = turn({-35, 0, 75});
        pose[Bone::LowerArmRight] = turn({0, -20, 135});
        pose[Bone::HandRight] = turn({0, 0, 20});
        pose[Bone::Chest] = turn({-3, 0, 0});
        return pose;
    });
}

// Tucked and turned head over heels once; the lowest point stays on the ground throughout.
AnimationClip roll() {
    return keyed("Roll", 0.7f, false, 36, [](float t) {
        const float tuck = std::sin(std::numbers::pi_v<float> * t);
        const float over = t * t * (3.0f - 2.0f * t);
        return posed({{Bone::Pelvis, {360.0f * over, 0, 0}},
                      {Bone::Spine, {35.0f * tuck, 0, 0}},
                      {Bone::Chest, {30.0f * tuck, 0, 0}},
                      {Bone::Neck, {35.0f * tuck, 0, 0}},
                      {Bone::ThighLeft, {-120.0f * tuck, 0, 0}},
                      {Bone::ThighRight, {-120.0f * tuck, 0, 0}},
                      {Bone::ShinLeft, {140.0f * tuck, 0, 0}},
                      {Bone::ShinRight, {140.0f * tuck, 0, 0}},
                      {Bone::UpperArmLeft, {-70.0f * tuck, 0, -10}},
                      {Bone::UpperArmRight, {-70.0f * tuck, 0, 10}},
                      {Bone::LowerArmLeft, {-100.0f * tuck, 0, 0}},
                      {Bone::LowerArmRight, {-100.0f * tuck, 0, 0}}});
    });
}

// Topples backwards from the feet and lies on its back, arms flung out.
AnimationClip death() {
    return keyed("death", 1.1f, false, 28, [](float t) {
        const float fall = t * t;
        const float buckle = std::sin(std::numbers::pi_v<float> * std::min(t * 1.4f, 1.0f));
        return posed({{Bone::Pelvis, {-88.0f * fall, 0, 0}},
                      {Bone::Spine, {12.0f * buckle, 0, 0}},
                      {Bone::Neck, {20.0f * buckle - 10.0f * fall, 0, 0}},
                      {Bone::ThighLeft, {-35.0f * buckle, 0, -8.0f * fall}},
                      {Bone::ThighRight, {-25.0f * buckle, 0, 12.0f * fall}},
                      {Bone::ShinLeft, {50.0f * buckle, 0, 0}},
                      {Bone::ShinRight, {35.0f * buckle, 0, 0}},
                      {Bone::UpperArmLeft, {-40.0f * buckle, 0, -75.0f * t}},
                      {Bone::UpperArmRight, {-30.0f * buckle, 0, 80.0f * t}},
                      {Bone::LowerArmLeft, {-30.0f * t, 0, 0}},
                      {Bone::LowerArmRight, {-20.0f * t, 0, 0}}});
    });
}

// 0 outside [from, to], rising to 1 in its middle and back: one swing of a limb.
float arc(float t, float from, float to) {
    if (t <= from || t >= to) return 0.0f;
    return std::sin(std::numbers::pi_v<float> * (t - from) / (to - from));
}

// 0 before `from`, 1 after `to`, easing between: a limb moved from one place to another.
float shift(float t, float from, float to) {
    const float u = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return u * u * (3.0f - 2.0f * u);
}

// A bullet taken in the chest: the upper body thrown back and turned, the arms jerked up, then
// two steps back to catch the fall (right foot, then left), a lean forward over them and a dip
// at the knees before it stands again. The body itself is carried back by the controller; the
// feet only step in place of it.
AnimationClip stagger() {
    return keyed("Stagger", 1.0f, false, 30, [](float t) {
        const float jolt =
            std::sin(std::numbers::pi_v<float> * std::sqrt(std::min(t / 0.5f, 1.0f)));
        const float balance = arc(t, 0.05f, 0.8f);
        const float catchUp = arc(t, 0.3f, 0.85f);
        const float settle = arc(t, 0.6f, 1.0f);
        // Relative to the hips the planted foot drifts forward as the body goes back over it.
        const float rightBack = 22.0f * shift(t, 0.08f, 0.38f) * (1.0f - shift(t, 0.4f, 0.75f));
        const float leftBack = -12.0f * shift(t, 0.08f, 0.38f) * (1.0f - shift(t, 0.38f, 0.68f)) +
                               8.0f * shift(t, 0.4f, 0.68f) * (1.0f - shift(t, 0.7f, 0.95f));
        SkeletonPose pose = standing(0.0f);
        pose[Bone::Spine] = turn({-14.0f * jolt + 8.0f * catchUp, 0, 0});
        pose[Bone::Chest] = turn({-12.0f * jolt + 4.0f * catchUp, 10.0f * jolt, 0});
        pose[Bone::Head] = turn({-18.0f * jolt + 6.0f * catchUp, 0, 6.0f * jolt});
        pose[Bone::UpperArmLeft] = turn({-40.0f * jolt, 0, -12.0f - 30.0f * balance});
        pose[Bone::UpperArmRight] = turn({-40.0f * jolt, 0, 12.0f + 30.0f * balance});
        pose[Bone::LowerArmLeft] = turn({-15.0f - 55.0f * jolt, 0, 0});
        pose[Bone::LowerArmRight] = turn({-15.0f - 55.0f * jolt, 0, 0});
        pose[Bone::ThighRight] = turn({rightBack - 8.0f * settle, 0, 0});
        pose[Bone::ShinRight] = turn({35.0f * arc(t, 0.08f, 0.4f) + 14.0f * settle, 0, 0});
        pose[Bone::ThighLeft] = turn({leftBack - 8.0f * settle, 0, 0});
        pose[Bone::ShinLeft] = turn({30.0f * arc(t, 0.38f, 0.68f) + 14.0f * settle, 0, 0});
        return pose;
    });
}

// Kneeling on the right knee behind a rifle, the cheek down to its sight, breathing slowly.
AnimationClip aim() {
    return keyed("Aim", 4.0f, true, 8, [](float t) {
        const float breath = wave(t);
        return posed({{Bone::Spine, {18.0f + breath, 0, 0}},
                      {Bone::Chest, {10, 0, 0}},
                      {Bone::Neck, {-8, 0, 0}},
                      {Bone::Head, {-12, 0, 0}},
                      {Bone::ThighRight, {-5, 0, 0}},
                      {Bone::ShinRight, {90, 0, 0}},
                      {Bone::FootRight, {60, 0, 0}},
                      {Bone::ThighLeft, {-85, 0, -6}},
                      {Bone::ShinLeft, {85, 0, 0}},
                      {Bone::UpperArmRight, {-62, 0, -18}},
                      {Bone::LowerArmRight, {-55, 0, 0}},
                      {Bone::UpperArmLeft, {-80, 0, 22}},
                      {Bone::LowerArmLeft, {-25, 0, 0}}});
    });
}

// Both arms high, waving over the head; the hips sway.
AnimationClip handsUp() {
    return keyed("dance", 1.2f, true, 12, [](float t) {
        const float sway = wave(t);
        return posed({{Bone::Pelvis, {0, 0, 6.0f * sway}},
                      {Bone::Chest, {0, 0, -8.0f * sway}},
                      {Bone::UpperArmLeft, {0, 0, -150.0f + 15.0f * sway}},
                      {Bone::UpperArmRight, {0, 0, 150.0f + 15.0f * sway}},
                      {Bone::LowerArmLeft, {0, 0, -20.0f * sway}},
                      {Bone::LowerArmRight, {0, 0, -20.0f * sway}},
                      {Bone::ShinLeft, {10.0f + 10.0f * sway, 0, 0}},
                      {Bone::ShinRight, {10.0f - 10.0f * sway, 0, 0}},
                      {Bone::ThighLeft, {-5.0f - 5.0f * sway, 0, 0}},
                      {Bone::ThighRight, {-5.0f + 5.0f * sway, 0, 0}}});
    });
}

// Fists pumped up in turn, bouncing at the knees.
AnimationClip pump() {
    return keyed("dance1", 0.8f, true, 8, [](float t) {
        const float beat = wave(t);
        const float bounce = std::abs(wave(t));
        return posed({{Bone::ThighLeft, {-25.0f * bounce, 0, 0}},
                      {Bone::ThighRight, {-25.0f * bounce, 0, 0}},
                      {Bone::ShinLeft, {45.0f * bounce, 0, 0}},
                      {Bone::ShinRight, {45.0f * bounce, 0, 0}},
                      {Bone::Spine, {10.0f * bounce, 0, 0}},
                      {Bone::Head, {-10.0f * bounce, 0, 0}},
                      {Bone::UpperArmLeft, {-40.0f - 50.0f * std::max(beat, 0.0f), 0, -30}},
                      {Bone::UpperArmRight, {-40.0f - 50.0f * std::max(-beat, 0.0f), 0, 30}},
                      {Bone::LowerArmLeft, {-110, 0, 0}},
                      {Bone::LowerArmRight, {-110, 0, 0}}});
    });
}

// The upper body twists against the hips, knees bent, arms bent across.
AnimationClip twist() {
    return keyed("dance2", 1.0f, true, 10, [](float t) {
        const float swing = wave(t);
        return posed({{Bone::Pelvis, {0, 25.0f * swing, 0}},
                      {Bone::Spine, {5, -25.0f * swing, 0}},
                      {Bone::Chest, {0, -20.0f * swing, 0}},
                      {Bone::ThighLeft, {-30, -25.0f * swing, -8}},
                      {Bone::ThighRight, {-30, -25.0f * swing, 8}},
                      {Bone::ShinLeft, {50, 0, 0}},
                      {Bone::ShinRight, {50, 0, 0}},
                      {Bone::UpperArmLeft, {-30, 0, -55}},
                      {Bone::UpperArmRight, {-30, 0, 55}},
                      {Bone::LowerArmLeft, {-80, 0, 0}},
                      {Bone::LowerArmRight, {-80, 0, 0}}});
    });
}

// Jumping jacks: arms and legs open and close, off the ground between.
AnimationClip jacks() {
    return keyed(
        "dance4", 0.9f, true, 12,
        [](float t) {
            const float open = 0.5f - 0.5f * std::cos(kTau * t);
            const float hop = 0.12f * std::abs(std::sin(kTau * t));
            return posed({{Bone::ThighLeft, {0, 0, -18.0f * open}},
                          {Bone::ThighRight, {0, 0, 18.0f * open}},
                          {Bone::FootLeft, {0, 0, 18.0f * open}},
                          {Bone::FootRight, {0, 0, -18.0f * open}},
                          {Bone::UpperArmLeft, {0, 0, -10.0f - 150.0f * open}},
                          {Bone::UpperArmRight, {0, 0, 10.0f + 150.0f * open}}},
                         {0, hop - 0.03f * open, 0});
        },
        false);
}

// Disco: the right arm points high across, then low, the hips rocking with it.
AnimationClip disco() {
    return keyed("dance5", 1.0f, true, 8, [](float t) {
        const float up = wave(t);
        return posed({{Bone::Pelvis, {0, -10.0f * up, 8.0f * up}},
                      {Bone::Chest, {0, 10.0f * up, -6.0f * up}},
                      {Bone::Head, {0, 15.0f * up, 0}},
                      {Bone::UpperArmRight, {-60.0f - 60.0f * up, 0, 40.0f + 30.0f * up}},
                      {Bone::UpperArmLeft, {-20, 0, -25}},
                      {Bone::LowerArmLeft, {-95, 0, 0}},
                      {Bone::ThighLeft, {-15.0f * std::max(up, 0.0f), 0, -6}},
                      {Bone::ShinLeft, {30.0f * std::max(up, 0.0f), 0, 0}},
                      {Bone::ThighRight, {-15.0f * std::max(-up, 0.0f), 0, 6}},
                      {Bone::ShinRight, {30.0f * std::max(-up, 0.0f), 0, 0}}});
    });
}

// A spin on the spot with the arms out.
AnimationClip spin() {
    return keyed("dance6", 1.4f, true, 14, [](float t) {
        return posed({{Bone::Pelvis, {0, 360.0f * t, 0}},
                      {Bone::UpperArmLeft, {0, 0, -85}},
                      {Bone::UpperArmRight, {0, 0, 85}},
                      {Bone::LowerArmLeft, {0, 0, -10}},
                      {Bone::LowerArmRight, {0, 0, 10}},
                      {Bone::Head, {-10, 0, 0}}});
    });
}

const std::array<AnimationClip, 14>& clips() {
    static const std::array<AnimationClip, 14> all{
        idle(),  makeRunClip(), roll(),  handsUp(), pump(),       twist(),   jacks(),
        disco(), spin(),        death(), salute(),  lookAround(), stagger(), aim()};
    return all;
}

}  // namespace

const AnimationClip* humanoidClip(std::string_view state) {
    for (const AnimationClip& clip : clips()) {
        if (clip.name == state) return &clip;
    }
    return nullptr;
}

const AnimationClip& idleClip() { return clips().front(); }
