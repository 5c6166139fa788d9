/*
 * Gives each outcome reason its fixed word and sorts the reasons into wins and the rest.
 */
#include "level_play/OutcomeReason.h"

std::string_view reasonName(OutcomeReason reason) {
    switch (reason) {
        case OutcomeReason::None:
            return "none";
        case OutcomeReason::Reached:
            return "reached";
        case OutcomeReason::BlockedByPlayer:
            return "blocked-by-player";
        case OutcomeReason::BlockedByBox:
            return "blocked-by-box";
        case OutcomeReason::Shot:
            return "shot";
        case OutcomeReason::TimeRanOut:
            return "time-ran-out";
    }
    return "none";
}

// None, Shot and TimeRanOut all give false, so false alone does not mean the level was lost.
bool reasonWins(OutcomeReason reason) {
    return reason == OutcomeReason::Reached || reason == OutcomeReason::BlockedByPlayer ||
           reason == OutcomeReason::BlockedByBox;
}
