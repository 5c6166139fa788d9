#pragma once

// Coins paid per level and prices of the store's characters, as the content files give them.

#include <vector>

struct Economy {
    std::vector<int> rewardPerLevels;
    std::vector<int> costOfProduct;
};
