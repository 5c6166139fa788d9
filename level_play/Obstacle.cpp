/*
 * Looks up an obstacle kind by its content word in a small fixed table, scanned in order.
 */
#include "level_play/Obstacle.h"

#include <array>
#include <utility>

std::optional<ObstacleKind> obstacleKindNamed(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, ObstacleKind>, 7> kNames{{
        {"wall", ObstacleKind::Wall},
        {"barrier", ObstacleKind::Barrier},
        {"pillar", ObstacleKind::Pillar},
        {"parked car", ObstacleKind::ParkedCar},
        {"crate", ObstacleKind::Crate},
        {"low wall", ObstacleKind::LowWall},
        {"fence", ObstacleKind::Fence},
    }};
    for (const auto& [name, kind] : kNames) {
        // The match is exact, case and spaces included: "Parked Car" finds nothing.
        if (name == word) return kind;
    }
    return std::nullopt;
}
