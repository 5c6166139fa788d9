/*
 * Turns a level view into a grid of blocked and free cells and finds walking routes over it. The
 * constructor fixes origin and size first, since blocking cells depends on them. spreadFrom then
 * runs Dijkstra's algorithm and leaves distances and predecessors behind for distanceTo and
 * routeTo, which report nothing reached until it has run. Cells are numbered row by row as z *
 * width_ + x, and a vec2's y holds the ground's z.
 */
#include "app/NavigationGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <limits>
#include <queue>
#include <utility>

namespace {

constexpr float kUnreached = std::numeric_limits<float>::infinity();
// Around what a level without an arena holds.
constexpr float kOpenGroundBorder = 8.0f;

// Without an arena, this is the rectangle around the known spots, widened on each side. A player
// at (0, 0) and a target at (4, 2) give low (-8, -8) and high (12, 10), so middle (2, 1) and half
// extents (10, 9).
LevelView::Footprint groundOf(const LevelView& view) {
    if (view.arena) return *view.arena;
    std::vector<glm::vec2> spots;
    if (view.player) spots.push_back(*view.player);
    if (view.target) spots.push_back(*view.target);
    if (view.gun) spots.emplace_back(view.gun->muzzle.x, view.gun->muzzle.z);
    for (const auto& box : view.boxes) spots.push_back(box.middle);
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    // Starts from a real spot, or the world's origin would be drawn into the rectangle as well.
    if (!spots.empty()) low = high = spots.front();
    for (glm::vec2 spot : spots) {
        low = glm::min(low, spot);
        high = glm::max(high, spot);
    }
    low -= kOpenGroundBorder;
    high += kOpenGroundBorder;
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

}  // namespace

NavigationGrid::NavigationGrid(const LevelView& view, float reach) {
    const LevelView::Footprint ground = groundOf(view);
    origin_ = ground.middle - ground.halfExtents;
    // Rounded up so that a partial cell at the far edge is covered, and at least 1 because cell
    // numbers are divided by width_. A half extent of 10 gives 20 / 0.25 = 80 cells.
    width_ = std::max(1, static_cast<int>(std::ceil(2.0f * ground.halfExtents.x / kCell)));
    depth_ = std::max(1, static_cast<int>(std::ceil(2.0f * ground.halfExtents.y / kCell)));
    blocked_.assign(static_cast<std::size_t>(width_ * depth_), false);
    // The arena's edges stand just outside it.
    for (int z = 0; z < depth_; ++z) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 middle = middleOf(z * width_ + x);
            // The distance to the nearer edge on each axis. With a reach of 0.4, cell middles
            // 0.125 and 0.375 from an edge are blocked and 0.625 is free.
            const glm::vec2 inside =
                glm::min(middle - origin_, origin_ + 2.0f * ground.halfExtents - middle);
            if (std::min(inside.x, inside.y) < reach)
                blocked_[static_cast<std::size_t>(z * width_ + x)] = true;
        }
    }
    for (const auto& obstacle : view.obstacles) {
        if (obstacle.blocksPeople) block(obstacle.footprint, reach);
    }
    for (const auto& box : view.boxes) block(box, reach);
}

// The grown rectangle only narrows the search; the distance from each cell's middle to the
// footprint decides.
void NavigationGrid::block(const LevelView::Footprint& footprint, float reach) {
    const glm::vec2 low = footprint.middle - footprint.halfExtents - reach;
    const glm::vec2 high = footprint.middle + footprint.halfExtents + reach;
    // Clamped to the grid, so a footprint wholly outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor((low.x - origin_.x) / kCell)));
    const int z0 = std::max(0, static_cast<int>(std::floor((low.y - origin_.y) / kCell)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor((high.x - origin_.x) / kCell)));
    const int z1 = std::min(depth_ - 1, static_cast<int>(std::floor((high.y - origin_.y) / kCell)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 middle = middleOf(z * width_ + x);
            // The corners are rounded: the body only comes `reach` near the footprint.
            const glm::vec2 outside = glm::max(
                glm::abs(middle - footprint.middle) - footprint.halfExtents, glm::vec2(0.0f));
            if (glm::length(outside) < reach)
                blocked_[static_cast<std::size_t>(z * width_ + x)] = true;
        }
    }
}

std::optional<int> NavigationGrid::cellAt(glm::vec2 spot) const {
    // floor, because a plain cast would turn -0.5 into 0 and place an outside spot in the first
    // column.
    const int x = static_cast<int>(std::floor((spot.x - origin_.x) / kCell));
    const int z = static_cast<int>(std::floor((spot.y - origin_.y) / kCell));
    if (x < 0 || z < 0 || x >= width_ || z >= depth_) return std::nullopt;
    return z * width_ + x;
}

glm::vec2 NavigationGrid::middleOf(int cell) const {
    return origin_ +
           (glm::vec2(static_cast<float>(cell % width_), static_cast<float>(cell / width_)) +
            0.5f) *
               kCell;
}

bool NavigationGrid::free(glm::vec2 spot) const {
    const auto cell = cellAt(spot);
    return cell && !blocked_[static_cast<std::size_t>(*cell)];
}

bool NavigationGrid::clearLine(glm::vec2 from, glm::vec2 to) const {
    const float length = glm::length(to - from);
    // Samples lie at most half a cell apart, ends included, and at least one step keeps the
    // division defined when the points coincide. A length of 1 gives 8 steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell * 0.5f))));
    for (int i = 0; i <= steps; ++i) {
        if (!free(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))))
            return false;
    }
    return true;
}

std::optional<int> NavigationGrid::nearestFree(glm::vec2 spot) const {
    // Kept 0.01 inside the far edge, which itself would already count as the next cell.
    const auto cell = cellAt(glm::clamp(
        spot, origin_,
        origin_ + glm::vec2(static_cast<float>(width_), static_cast<float>(depth_)) * kCell -
            0.01f));
    if (!cell) return std::nullopt;
    if (!blocked_[static_cast<std::size_t>(*cell)]) return cell;
    std::optional<int> best;
    float bestDistance = kUnreached;
    // Compares straight distances to the spot as given, not as clamped; on a tie the lowest cell
    // number wins.
    for (int i = 0; i < width_ * depth_; ++i) {
        if (blocked_[static_cast<std::size_t>(i)]) continue;
        const float distance = glm::length(middleOf(i) - spot);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void NavigationGrid::spreadFrom(glm::vec2 start) {
    start_ = start;
    // Reset before the early return, so a grid with no free cell leaves nothing reached from an
    // earlier start.
    distance_.assign(blocked_.size(), kUnreached);
    cameFrom_.assign(blocked_.size(), -1);
    const auto first = nearestFree(start);
    if (!first) return;
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // Counts the stretch from the true start to the first cell's middle.
    distance_[static_cast<std::size_t>(*first)] = glm::length(middleOf(*first) - start);
    open.push({distance_[static_cast<std::size_t>(*first)], *first});
    constexpr float kDiagonal = 1.41421356f;
    while (!open.empty()) {
        const auto [reached, cell] = open.top();
        open.pop();
        // Entries stay queued when a shorter way is found; an outdated one shows by its larger
        // distance and is dropped.
        if (reached > distance_[static_cast<std::size_t>(cell)]) continue;
        const int cx = cell % width_;
        const int cz = cell / width_;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = cx + dx;
                const int z = cz + dz;
                if ((dx == 0 && dz == 0) || x < 0 || z < 0 || x >= width_ || z >= depth_) continue;
                const int next = z * width_ + x;
                if (blocked_[static_cast<std::size_t>(next)]) continue;
                // No corner cutting past a blocked cell.
                if (dx != 0 && dz != 0 &&
                    (blocked_[static_cast<std::size_t>(cz * width_ + x)] ||
                     blocked_[static_cast<std::size_t>(z * width_ + cx)]))
                    continue;
                const float step = (dx != 0 && dz != 0 ? kDiagonal : 1.0f) * kCell;
                if (reached + step < distance_[static_cast<std::size_t>(next)]) {
                    distance_[static_cast<std::size_t>(next)] = reached + step;
                    cameFrom_[static_cast<std::size_t>(next)] = cell;
                    open.push({reached + step, next});
                }
            }
        }
    }
}

std::optional<float> NavigationGrid::distanceTo(glm::vec2 spot) const {
    const auto cell = cellAt(spot);
    if (!cell || distance_.empty()) return std::nullopt;
    const float distance = distance_[static_cast<std::size_t>(*cell)];
    if (distance == kUnreached) return std::nullopt;
    // Adds the last stretch from the cell's middle to the spot. The sum follows the grid's steps,
    // so the tightened route can be shorter.
    return distance + glm::length(spot - middleOf(*cell));
}

std::vector<glm::vec2> NavigationGrid::routeTo(glm::vec2 spot) const {
    // Past this check cellAt has a value and cells gets at least one entry.
    if (!distanceTo(spot)) return {};
    std::vector<glm::vec2> cells;
    // Walks the predecessors back to the first cell, whose -1 ends the loop.
    for (int cell = *cellAt(spot); cell >= 0; cell = cameFrom_[static_cast<std::size_t>(cell)])
        cells.push_back(middleOf(cell));
    std::reverse(cells.begin(), cells.end());
    cells.back() = spot;
    // Pulled tight: from each corner, on to the farthest cell in plain sight.
    std::vector<glm::vec2> corners;
    glm::vec2 at = start_;
    std::size_t next = 0;
    while (next < cells.size()) {
        // If no cell is in sight the next one is taken anyway, so each turn advances and the loop
        // ends.
        std::size_t farthest = next;
        // Tried from the far end, so the first hit is the farthest; the loop runs down to next
        // itself, even when that is 0.
        for (std::size_t i = cells.size(); i-- > next;) {
            if (clearLine(at, cells[i])) {
                farthest = i;
                break;
            }
        }
        at = cells[farthest];
        corners.push_back(at);
        next = farthest + 1;
    }
    return corners;
}
