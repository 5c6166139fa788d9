#pragma once

// The menu scene's texts and timings as assets/menu.json gives them.

#include <string>
#include <vector>

struct WorldTexts {
    // The world's mission detail panel on the level list.
    std::string mission;
    // Typed on the world selection screen, one drawn at random; the last one is never drawn.
    std::vector<std::string> descriptions;
};

struct MenuContent {
    float loadingDelayTime = 2.0f;
    float letterPause = 0.03f;
    // A new player's starting coins.
    int firstRunCoins = 200;
    // In world order.
    std::vector<WorldTexts> worlds;
};
