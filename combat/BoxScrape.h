#pragma once

// A box's scrape over the ground while it slides: its object's audio source loops the scrape,
// louder the faster the box goes, from the moment it slides along the ground until it stops or
// leaves the ground.

#include "core/AudioClip.h"
#include "core/Behaviour.h"
#include "core/Ref.h"

class AudioSource;
class Rigidbody;

class BoxScrape : public Behaviour {
public:
    // Sliding: faster than this along the ground (m/s) ...
    static constexpr float kSlidingFrom = 0.3f;
    // ... and slower than this up or down.
    static constexpr float kOnGroundBelow = 0.5f;

    AudioClip scrape;

    void start() override;
    void update() override;

private:
    Ref<AudioSource> source_;
    Ref<Rigidbody> body_;
};
