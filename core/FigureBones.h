#pragma once

// A figure's character (its Visual's, or a plain one in the material's colour) and where its
// bones are this frame: as its Animator's pose puts them, or its bodies (BoneBodies) for a ragdoll.

#include <array>
#include <glm/mat4x4.hpp>

#include "core/Bone.h"
#include "core/CharacterModel.h"

class GameObject;
class Visual;

[[nodiscard]] const CharacterModel& characterOf(const Visual& visual);
[[nodiscard]] CharacterLook lookOf(const Visual& visual);
// The figure's pose this frame, its pelvis moved for its own build.
[[nodiscard]] SkeletonPose figurePose(const GameObject& figure, const Skeleton& skeleton);
// Each bone's place and turn in the figure's space (feet at its origin); at rest with neither an
// Animator nor bodies.
[[nodiscard]] std::array<glm::mat4, kBoneCount> figureBones(const GameObject& figure);
// The same in world space, for one bone.
[[nodiscard]] glm::mat4 boneInWorld(const GameObject& figure, Bone bone);
// How high in the world the lowest point of a bone's flesh is.
[[nodiscard]] float lowestPointOf(const GameObject& figure, Bone bone);
