#pragma once

// On a ragdoll: at its start every body part gets one push toward the world's negative x, and
// one second later (two with `BulletHit`) the ragdoll freezes in the pose it reached and the
// game's normal speed returns.

#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class Rigidbody;

class forceAddition : public Behaviour {
public:
    // Pushed and frozen in this order.
    std::vector<Ref<Rigidbody>> parts;
    bool once = false;
    bool BulletHit = false;

    void start() override { foceAdd(); }
    void foceAdd();
    Sequence stop();
};
