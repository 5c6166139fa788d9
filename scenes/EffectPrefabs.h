#pragma once

// The level's effects: the blood a bullet leaves on the body it hits, the sparks it strikes off a
// box, its tracer and the gun's muzzle flash. The blood and the sparks each sound once as they
// appear; the shot, its tracer's whiz and the hits are sounded by the gun and the bullet.

#include "core/Prefab.h"
#include "scenes/CombatContent.h"

class GameObject;

[[nodiscard]] Prefab makeBloodPrefab(const EffectsContent& content);
// Sparks and a puff of dust where a bullet strikes a box, thrown back along the bullet's way.
[[nodiscard]] Prefab makeImpactPrefab();
// A short bright streak behind the flying bullet.
void addTracer(GameObject& bullet);
// A light at the bullet's start, fading out as the bullet leaves.
void addMuzzleFlash(GameObject& bullet, const EffectsContent& content);
