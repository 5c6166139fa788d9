#pragma once

// Turns its object slowly about the vertical, as a stand in a shop window turns what it shows.

#include "core/Behaviour.h"

class Turntable : public Behaviour {
public:
    float degreesPerSecond = 40.0f;

    void update() override;
};
