#pragma once

// The dead body a bullet leaves where the target stood: a ragdoll of eleven parts (pelvis,
// torso, head, upper and lower arms and legs) held by joints, pushed toward the world's negative
// x at its start and frozen two seconds later.

#include "core/Prefab.h"
#include "core/ui/Colour.h"
#include "scenes/CombatContent.h"

[[nodiscard]] Prefab makeDeadBodyPrefab(Colour colour, const RagdollContent& content);
