#pragma once

// The seven worlds: index, name, the key of its unlock counter, and the scene it plays in.
// The names are part of stored keys and are spelled exactly as players' saves have them.

#include <array>
#include <string_view>

struct World {
    std::string_view name;
    std::string_view unlockKey;
    int scene;
};

inline constexpr std::array<World, 7> kWorlds{{
    {"USA", "TotalLevelsUnlockedUSA", 1},
    {"Russia", "TotalLevelsUnlockedRussia", 2},
    {"Maxico", "TotalLevelsUnlockedMaxico", 3},
    {"Brazil", "TotalLevelsUnlockedBrazil", 4},
    {"Argentina", "TotalLevelsUnlockedArgentina", 5},
    {"Turky", "TotalLevelsUnlockedTurky", 6},
    {"China", "TotalLevelsUnlockedChina", 7},
}};
