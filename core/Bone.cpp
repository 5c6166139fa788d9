/*
 * Answers what a bone hangs from and what it is called out of one constant table with a row per
 * bone. A bone's number is its row, so going from bone to row is plain indexing, and going from
 * name to bone is a search whose position is cast back to a Bone. Both tables are built at compile
 * time and never change.
 */
#include "core/Bone.h"

#include <algorithm>

namespace {

struct BoneEntry {
    std::string_view name;
    std::optional<Bone> parent;
};

// Rows must stand in the order of the Bone enum: handLeft is row 7 because Bone::HandLeft is 7,
// and two swapped rows would trade names and parents. Each parent also stands above its children,
// which is what gives allBones() its order.
constexpr std::array<BoneEntry, kBoneCount> kBones{{
    {"pelvis", std::nullopt},
    {"spine", Bone::Pelvis},
    {"chest", Bone::Spine},
    {"neck", Bone::Chest},
    {"head", Bone::Neck},
    {"upperArmLeft", Bone::Chest},
    {"lowerArmLeft", Bone::UpperArmLeft},
    {"handLeft", Bone::LowerArmLeft},
    {"upperArmRight", Bone::Chest},
    {"lowerArmRight", Bone::UpperArmRight},
    {"handRight", Bone::LowerArmRight},
    {"thighLeft", Bone::Pelvis},
    {"shinLeft", Bone::ThighLeft},
    {"footLeft", Bone::ShinLeft},
    {"thighRight", Bone::Pelvis},
    {"shinRight", Bone::ThighRight},
    {"footRight", Bone::ShinRight},
}};

constexpr std::array<Bone, kBoneCount> makeAllBones() {
    std::array<Bone, kBoneCount> bones{};
    for (std::size_t i = 0; i < kBoneCount; ++i) bones[i] = static_cast<Bone>(i);
    return bones;
}

constexpr std::array<Bone, kBoneCount> kAllBones = makeAllBones();

}  // namespace

std::optional<Bone> parentOf(Bone bone) { return kBones[index(bone)].parent; }

std::string_view boneName(Bone bone) { return kBones[index(bone)].name; }

std::optional<Bone> boneNamed(std::string_view name) {
    // The match is exact and case-sensitive, so "Pelvis" finds nothing.
    const auto found = std::ranges::find(kBones, name, &BoneEntry::name);
    if (found == kBones.end()) return std::nullopt;
    return static_cast<Bone>(found - kBones.begin());
}

const std::array<Bone, kBoneCount>& allBones() { return kAllBones; }
