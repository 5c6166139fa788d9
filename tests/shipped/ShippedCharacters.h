#pragma once

// The characters as the shipped game equips them: the player's and the target's components and
// the dead bodies they leave, built by scenes/ from combat tuning.

#include "scenes/CharacterSetup.h"
#include "scenes/RagdollPrefab.h"
#include "tests/shipped/CombatTuning.h"
