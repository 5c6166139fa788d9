#pragma once

// The ground of a level as square cells, each free or blocked for the player's character: the
// obstacles that stop people and the boxes, grown by the character's radius and a margin so that
// a route through free cells keeps the whole body clear. Distances from one start spread over the
// free cells (8 neighbours, Dijkstra), and a route to any reached cell comes back as a few
// straight legs.

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "level_play/LevelView.h"

class NavigationGrid {
public:
    static constexpr float kCell = 0.25f;
    // Between the body and anything it must pass.
    static constexpr float kMargin = 0.1f;

    // The view's arena (or the ground round what the view holds), its blockers grown by `reach`.
    NavigationGrid(const LevelView& view, float reach);

    [[nodiscard]] bool free(glm::vec2 spot) const;
    // Whether a body on the straight line from `from` to `to` meets nothing.
    [[nodiscard]] bool clearLine(glm::vec2 from, glm::vec2 to) const;

    // Spreads the distances from `start` (from the nearest free cell when it stands in a blocked
    // one) over every free cell it reaches.
    void spreadFrom(glm::vec2 start);
    // The route length from the start to `spot`, when it was reached.
    [[nodiscard]] std::optional<float> distanceTo(glm::vec2 spot) const;
    // The corners of the route from the start to `spot`, the start left out, `spot` last; empty
    // when it was not reached.
    [[nodiscard]] std::vector<glm::vec2> routeTo(glm::vec2 spot) const;

private:
    [[nodiscard]] std::optional<int> cellAt(glm::vec2 spot) const;
    [[nodiscard]] glm::vec2 middleOf(int cell) const;
    [[nodiscard]] std::optional<int> nearestFree(glm::vec2 spot) const;
    void block(const LevelView::Footprint& footprint, float reach);

    glm::vec2 origin_{0.0f};
    int width_ = 0;
    int depth_ = 0;
    std::vector<bool> blocked_;
    std::vector<float> distance_;
    std::vector<int> cameFrom_;
    glm::vec2 start_{0.0f};
};
