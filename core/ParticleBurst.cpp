#include "core/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/DrawList.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"

namespace {

// Particles come to rest this far above the ground, so they lie on it rather than in it.
constexpr float kRestHeight = 0.02f;

// A number from 0 to 1 that depends only on its inputs: the same burst looks the same on every
// run, and the game's random source is left alone.
float scatter(std::uint32_t seed, int particle, std::uint32_t axis) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(particle) * 0x85EBCA6Bu ^
                      axis * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

// Two directions square to `axis` and to each other.
void sideways(glm::vec3 axis, glm::vec3& first, glm::vec3& second) {
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    first = glm::normalize(glm::cross(axis, helper));
    second = glm::cross(axis, first);
}

}  // namespace

void ParticleBurst::start() {
    startTime_ = time().time();
    startSequence(expire());
}

Sequence ParticleBurst::expire() {
    co_await seconds(life);
    engine().destroy(gameObject());
}

void ParticleBurst::draw(double now, DrawList& list) const {
    const auto age = static_cast<float>(now - startTime_);
    if (startTime_ < 0.0 || age < 0.0f || age >= life) return;
    const Transform::Pose pose = gameObject().transform().pose();
    const glm::vec3 origin = pose.position;
    const glm::vec3 axis = glm::length(direction) > 0.0f ? glm::normalize(pose.rotation * direction)
                                                         : glm::vec3(0.0f, 1.0f, 0.0f);
    glm::vec3 across;
    glm::vec3 up;
    sideways(axis, across, up);
    const float left = 1.0f - age / life;
    for (int i = 0; i < count; ++i) {
        const float turn = 6.2831853f * scatter(seed, i, 0);
        const float wide = spread * scatter(seed, i, 1);
        const glm::vec3 heading =
            glm::normalize(axis + wide * (std::cos(turn) * across + std::sin(turn) * up));
        const float speed = slowest + (fastest - slowest) * scatter(seed, i, 2);
        glm::vec3 at = origin + heading * speed * age;
        at.y -= 0.5f * gravity * age * age;
        at.y = std::max(at.y, kRestHeight);
        list.particles.push_back(
            {at, size * left, {colour.r, colour.g, colour.b, colour.a * left}});
    }
}
