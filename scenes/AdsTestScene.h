#pragma once

#include "scenes/GameContent.h"

class Engine;

// Builds the ads test screen: its own ad manager (so the game can start here) and one button
// per entry point of the manager, on a 1280 x 720 canvas.
void buildAdsTestScene(Engine& engine, const GameContent& content);
