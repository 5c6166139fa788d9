/*
 * Compares a size with the height the view spans at that distance.
 */
#include "core/LooksSmall.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

constexpr float kSmallShare = 1.0f / 6.0f;

}  // namespace

bool looksSmall(const DrawCamera& camera, glm::vec3 centre, float size) {
    const float distance = glm::length(centre - camera.position);
    // At 10 m and 60 degrees this is about 11.5 m, so sizes under 1.92 m are small.
    const float seen = 2.0f * distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return size < kSmallShare * seen;
}
