#pragma once

// The humanoid's motions, made in code for the common build (Skeleton's BodyBuild{}), one for
// each animation state the game plays: "Idle" (breathing), "Run", "Roll", the dances ("dance",
// "dance1", "dance2", "dance4", "dance5", "dance6"), "Salute", "LookAround", "death" (a fall on
// the back), "Stagger" (a bullet taken: a flinch and two steps back), "Aim" (kneeling behind a
// rifle).

#include <string_view>

#include "core/AnimationClip.h"

// The clip a state plays, by its exact name; nullptr for a state no clip is made for.
[[nodiscard]] const AnimationClip* humanoidClip(std::string_view state);
// What a figure shows when it plays no state, or one without a clip.
[[nodiscard]] const AnimationClip& idleClip();

// The run, keyed from where each foot must be: a foot on the ground stays where it landed while
// the clip is played at the speed the figure moves.
[[nodiscard]] AnimationClip makeRunClip();
