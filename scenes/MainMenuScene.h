#pragma once

#include "scenes/GameContent.h"

class Engine;

// Builds the menu scene (scene 0): the cross-scene managers (coin bank, sound manager, ad
// manager), the first-run coins, and the menu controller with every screen of the menu on a
// 1280 x 720 canvas: main menu, settings, character store, world selection, level list and the
// loading picture.
void buildMainMenuScene(Engine& engine, const GameContent& content);
