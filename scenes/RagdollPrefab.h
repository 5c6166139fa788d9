#pragma once

// A dead body: a ragdoll of eleven parts (pelvis, torso, head, upper and lower arms and legs)
// held by joints. The one a bullet leaves where the target stood is pushed toward the world's
// negative x at its start and frozen two seconds later; a character that dies just falls.

#include "core/Prefab.h"
#include "core/ui/Colour.h"
#include "scenes/CombatContent.h"

enum class DeadBodyKind { Shot, Fallen };

[[nodiscard]] Prefab makeDeadBodyPrefab(Colour colour, const RagdollContent& content,
                                        DeadBodyKind kind);
