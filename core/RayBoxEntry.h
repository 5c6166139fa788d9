#pragma once

// Where a ray first enters an axis-aligned box, on the ground (2D) or in space (3D): for whoever
// plans around boxes without asking the physics.

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

// How far along `direction` (in its own lengths) the ray from `origin` enters the box from `low`
// to `high`, up to `farthest`; 0 from inside the box, none where it misses.
template <glm::length_t Axes>
[[nodiscard]] std::optional<float> rayBoxEntry(glm::vec<Axes, float> origin,
                                               glm::vec<Axes, float> direction,
                                               glm::vec<Axes, float> low,
                                               glm::vec<Axes, float> high, float farthest) {
    float enter = 0.0f;
    float leave = farthest;
    for (glm::length_t axis = 0; axis < Axes; ++axis) {
        if (std::abs(direction[axis]) < 1e-6f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float near = (low[axis] - origin[axis]) / direction[axis];
        float far = (high[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}
