#pragma once

#include "scenes/GameContent.h"

class Engine;

// Builds the main menu scene: for now the cross-scene managers (coin bank, sound manager) only.
void buildMainMenuScene(Engine& engine, const GameContent& content);
