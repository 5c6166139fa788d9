#pragma once

// Every key the game stores, in one place. All values are ints except Vol and SFXVol (floats).
// The worlds' unlock counters are in WorldTable.h.

#include <string>
#include <string_view>

namespace PreferenceKeys {

inline constexpr std::string_view SelectedWorld = "SelectedWorld";
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
inline constexpr std::string_view TotalCoinsEarned = "TotalCoinsEarned";
inline constexpr std::string_view FirstTimeComing = "FirstTimeComing_1";
inline constexpr std::string_view CurrentSelectedPlayer = "currentSelectedPlayer";
inline constexpr std::string_view Sound = "sound";
inline constexpr std::string_view Vol = "Vol";
inline constexpr std::string_view SFXVol = "SFXVol";
inline constexpr std::string_view ComingFromGP = "ComingFromGP";
inline constexpr std::string_view Navigation = "Navigation";
inline constexpr std::string_view CrossAd = "CrossAd";
inline constexpr std::string_view ConsetGDPR = "consetGDPR";

// "UnlockedPlayer0", "UnlockedPlayer1", ...: exactly 1 when that character is owned.
[[nodiscard]] inline std::string unlockedPlayer(int character) {
    return "UnlockedPlayer" + std::to_string(character);
}

}  // namespace PreferenceKeys
