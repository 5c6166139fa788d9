#pragma once

#include "scenes/GameContent.h"

class Engine;

// Builds the gameplay scene of world `world` (0 to 6): the controller with the world's levels,
// the camera and light, the shared effects player, and every screen of a level attempt.
void buildWorldScene(Engine& engine, const GameContent& content, int world);
