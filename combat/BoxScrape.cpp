/*
 * Polls the rigidbody each frame and starts, stops or re-levels the looping source to match;
 * without either component update() does nothing.
 */
#include "combat/BoxScrape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/AudioSource.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"

void BoxScrape::start() {
    if (auto* source = gameObject().get<AudioSource>()) source_ = *source;
    if (auto* body = gameObject().get<Rigidbody>()) body_ = *body;
    if (AudioSource* source = source_.get()) {
        source->clip = scrape;
        source->loop = true;
        source->playOnAwake = false;
    }
}

void BoxScrape::update() {
    AudioSource* source = source_.get();
    Rigidbody* body = body_.get();
    if (!source || !body) return;
    const glm::vec3 velocity = body->velocity();
    // Ground speed only; rising and falling are judged apart, through velocity.y.
    const float speed = glm::length(glm::vec2(velocity.x, velocity.z));
    const bool sliding = speed > kSlidingFrom && std::abs(velocity.y) < kOnGroundBelow;
    if (!sliding) {
        if (source->isPlaying()) source->stop();
        return;
    }
    // A speed of 1 gives 0.5, and from 2.2 up the volume stays at 0.8.
    source->setVolume(std::clamp(0.25f + speed / 4.0f, 0.25f, 0.8f));
    if (!source->isPlaying()) source->play();
}
