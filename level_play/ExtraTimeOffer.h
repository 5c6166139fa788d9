#pragma once

// The extra-time offer shown when a level's countdown runs out. While it is shown, a rewarded
// video watched to its end buys the level more time.

#include "core/Behaviour.h"

class ExtraTimeOffer : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};
