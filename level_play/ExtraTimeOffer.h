#pragma once

// The extra-time offer shown when a level's countdown runs out. While it is shown, a rewarded
// video watched to its end buys the level more time.

#include "core/Behaviour.h"

class ExtraTimeOffer : public Behaviour {
public:
    // The subscription is to a class-wide event, so it must not outlive the offer, even when the
    // engine goes without running its objects' hooks.
    ~ExtraTimeOffer() override;

    void onEnable() override;
    void onDisable() override;
};
