#pragma once

// The menu scene's start-up event that gives a new player their starting coins: it asks the coin
// bank for its one-time grant of `coins`.

#include "core/Behaviour.h"

class FirstRunGrant : public Behaviour {
public:
    int coins = 0;

    void start() override;
};
