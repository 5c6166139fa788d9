/*
 * Joins the labels and values of a level view in a fixed order, with a dash for each absent
 * position.
 */
#include "app/LevelLine.h"

#include <cstdio>
#include <optional>

#include "level_play/LevelView.h"

namespace {

// Three decimals, so 1.5 reads "1.500"; snprintf cuts off what the 32 characters cannot hold.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

std::string spot(const std::optional<glm::vec2>& at) {
    return at ? number(at->x) + " " + number(at->y) : "-";
}

}  // namespace

std::string formatLevelLine(const LevelView& view) {
    if (!view.inLevel) return "level: none";
    std::string line = "level: world " + std::to_string(view.world) + " level " +
                       std::to_string(view.level) + " phase " + std::string(phaseName(view.phase)) +
                       " outcome " + std::string(reasonName(view.outcome)) + " time-left " +
                       number(view.timeLeft) + " play " + number(view.playSeconds) + " player " +
                       spot(view.player) + " target " + spot(view.target);
    if (view.gun) {
        // The muzzle's height is left out: its z goes into the vec2's y as the second ground
        // coordinate.
        line += " gun " + spot(glm::vec2(view.gun->muzzle.x, view.gun->muzzle.z)) + " fires " +
                number(view.gun->earliestFire) + " " + number(view.gun->latestFire);
    } else {
        // Keeps the labels in place; one dash stands for both fire times.
        line += " gun - fires -";
    }
    line += " boxes " + std::to_string(view.boxes.size()) + " obstacles " +
            std::to_string(view.obstacles.size());
    return line;
}
