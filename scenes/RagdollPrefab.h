#pragma once

// A dead body: the character's own figure, its bones held by eleven bodies cut from its skeleton
// (pelvis, torso, head, upper and lower arms and legs) and joined where its joints are. The one a
// bullet leaves where the target stood is pushed toward the world's negative x at its start and
// frozen two seconds later; a character that dies just falls. Ragdoll::takePoseOf starts it in
// the pose the living figure had.

#include "core/Prefab.h"
#include "scenes/CombatContent.h"
#include "scenes/WorldsContent.h"

enum class DeadBodyKind { Shot, Fallen };

[[nodiscard]] Prefab makeDeadBodyPrefab(const FigureContent& character,
                                        const RagdollContent& content, DeadBodyKind kind);
