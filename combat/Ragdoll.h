#pragma once

// A figure of several rigid bodies held by joints. Switched on, its parts go limp under physics;
// unless the player character has reached the ground, the settling routine then brings them to
// rest where they lie after two seconds.

#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class Rigidbody;

class Ragdoll : public Behaviour {
public:
    std::vector<Ref<Rigidbody>> parts;
    // A dead body: limp from its start.
    bool onAtStart = false;
    bool switchedOn = false;

    void start() override;
    void switchOn();
    // After `seconds` of scaled game time the parts stop and hold their pose.
    Sequence settle(float seconds);
};
