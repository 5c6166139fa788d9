#pragma once

// Why a level attempt ended the way it did.

#include <string_view>

enum class OutcomeReason {
    None,             // not decided yet
    Reached,          // the player touched the target first
    BlockedByPlayer,  // the bullet hit the player's character
    BlockedByBox,     // the bullet hit a box
    Shot,             // the bullet hit the target
    TimeRanOut,       // the countdown and its extra-time offer ran out
};

// "none", "reached", "blocked-by-player", "blocked-by-box", "shot" or "time-ran-out".
[[nodiscard]] std::string_view reasonName(OutcomeReason reason);
// Whether the level is won for this reason.
[[nodiscard]] bool reasonWins(OutcomeReason reason);
