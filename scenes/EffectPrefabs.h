#pragma once

// The level's effects: the blood a bullet leaves on the body it hits, and the gun's muzzle flash.

#include "core/Prefab.h"
#include "scenes/CombatContent.h"

class GameObject;

[[nodiscard]] Prefab makeBloodPrefab(const EffectsContent& content);
// A light at the bullet's start, fading out as the bullet leaves.
void addMuzzleFlash(GameObject& bullet, const EffectsContent& content);
