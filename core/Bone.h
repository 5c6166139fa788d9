#pragma once

// The bones of every character, one skeleton for the living figure and its ragdoll. Each bone
// turns about its joint, where it meets its parent; the pelvis is the root.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

enum class Bone {
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmLeft,
    LowerArmLeft,
    HandLeft,
    UpperArmRight,
    LowerArmRight,
    HandRight,
    ThighLeft,
    ShinLeft,
    FootLeft,
    ThighRight,
    ShinRight,
    FootRight,
};

inline constexpr std::size_t kBoneCount = 17;

[[nodiscard]] constexpr std::size_t index(Bone bone) { return static_cast<std::size_t>(bone); }

// The bone a bone hangs from; the pelvis hangs from none.
[[nodiscard]] std::optional<Bone> parentOf(Bone bone);
// As scripts name it: "pelvis", "upperArmLeft", "footRight"...
[[nodiscard]] std::string_view boneName(Bone bone);
[[nodiscard]] std::optional<Bone> boneNamed(std::string_view name);

// Every bone, parents before their children.
[[nodiscard]] const std::array<Bone, kBoneCount>& allBones();
