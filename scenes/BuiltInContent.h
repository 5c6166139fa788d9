#pragma once

// What the game plays with where its content files say nothing usable: each bad entry of a file
// falls back to its counterpart here, and a missing file to all of it. The values are those the
// game ships with, so a damaged install still plays as designed.

#include "scenes/CombatContent.h"
#include "scenes/Economy.h"
#include "scenes/MenuContent.h"

[[nodiscard]] CombatContent builtInCombat();
[[nodiscard]] Economy builtInEconomy();
// Short texts for every world: enough to choose a world and play.
[[nodiscard]] MenuContent builtInMenu();
