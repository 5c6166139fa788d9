#pragma once

// A figure whose bones follow bodies instead of an Animator: its ragdoll. Each driven bone has
// the object of its body, placed at the bone's joint and turned as the bone; a bone without one
// (chest, head, hands, feet) keeps its rest place on the bone it hangs from.

#include <array>

#include "core/Bone.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

class BoneBodies final : public Component {
public:
    std::array<Ref<GameObject>, kBoneCount> parts;
};
