/*
 * Turns a level phase into a fixed lowercase word.
 */
#include "level_play/LevelPhase.h"

std::string_view phaseName(LevelPhase phase) {
    switch (phase) {
        case LevelPhase::Loading:
            return "loading";
        case LevelPhase::CutScene:
            return "cutscene";
        case LevelPhase::Objective:
            return "objective";
        case LevelPhase::Play:
            return "play";
        case LevelPhase::Won:
            return "won";
        case LevelPhase::Failed:
            return "failed";
    }
    // Only a value outside the enumerators, such as a cast integer, gets here.
    return "loading";
}
