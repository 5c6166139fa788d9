#pragma once

// What the level's gun looks like: a rifle on a tripod, its muzzle at the bullet's height, and
// the sniper kneeling behind it, to scale. All of it is drawn only: the bullet leaves from the
// muzzle point the gun's Shooting holds.

#include "scenes/WorldsContent.h"

class Engine;
class GameObject;

// Under `gun` (facing along its +z), the muzzle `muzzleHeight` above its foot.
void addSniperGun(Engine& engine, GameObject& gun, const FigureContent& sniper, float muzzleHeight);
