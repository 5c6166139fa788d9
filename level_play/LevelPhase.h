#pragma once

// Where one level attempt stands. The gameplay controller owns it and announces every change;
// combat, the touch controls and the autoplay player read it instead of guessing from which
// panels are shown.

#include <string_view>

enum class LevelPhase {
    Loading,    // the loading overlay is up
    CutScene,   // the opening cut scene plays
    Objective,  // the briefing is typed out, then the objective dialog waits for Play
    Play,       // the countdown and the gun run; the player's character moves
    Won,        // the outcome was decided for the player
    Failed,     // the outcome was decided against the player
};

// "loading", "cutscene", "objective", "play", "won" or "failed".
[[nodiscard]] std::string_view phaseName(LevelPhase phase);
