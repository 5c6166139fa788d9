/*
 * Sorts a draw list's lights by range: those reaching 50 or more add up into the sun, and the
 * first four shorter ones that are not black become point lights, places and colours matching by
 * index. Without a sun a default grey stands in.
 */
#include "bench/GameLighting.h"

#include <cstddef>
#include <glm/geometric.hpp>

namespace {

constexpr std::size_t kMaxPointLights = 4;
constexpr float kSunRange = 50.0f;
constexpr float kShadowHeight = 0.02f;

}  // namespace

GameLighting GameLighting::of(const DrawList& list) {
    GameLighting lights;
    bool sunFound = false;
    for (const DrawLight& light : list.lights) {
        if (light.range >= kSunRange) {
            lights.sun += light.colour * 0.85f;
            sunFound = true;
        } else if (lights.places.size() < kMaxPointLights && light.colour != glm::vec3(0.0f)) {
            lights.places.emplace_back(light.position, light.range);
            lights.colours.push_back(light.colour);
        }
    }
    if (!sunFound) lights.sun = glm::vec3(0.85f);
    return lights;
}

glm::vec3 sunDirection() { return glm::normalize(glm::vec3(-0.45f, 1.0f, -0.35f)); }

glm::mat4 flattenOntoGround() {
    const glm::vec3 sun = sunDirection();
    const glm::vec2 slope = glm::vec2(sun.x, sun.z) / sun.y;
    glm::mat4 flatten(1.0f);
    // A point slides along the sun's slope by its height above 0.02: at height 1.02, x grows by
    // 0.45 and z by 0.35.
    flatten[1] = glm::vec4(-slope.x, 0.0f, -slope.y, 0.0f);
    flatten[3] = glm::vec4(slope.x * kShadowHeight, kShadowHeight, slope.y * kShadowHeight, 1.0f);
    return flatten;
}
