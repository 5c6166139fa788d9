#pragma once

// A fired bullet: pushed along its own forward axis every frame until something stops it.

#include "core/Behaviour.h"
#include "core/Ref.h"

class Rigidbody;

class Bullet : public Behaviour {
public:
    Ref<Rigidbody> rb;
    float thrust = 0.0f;

    void start() override;
    void update() override;
};
