#pragma once

// Reads the level being played into a LevelView: the registered controller, level model, gun and
// runner, and the level's boxes. Outside a gameplay scene the view says so and holds nothing.

#include "level_play/LevelView.h"

class Engine;

[[nodiscard]] LevelView readLevelView(const Engine& engine);
