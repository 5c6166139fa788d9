#pragma once

// On a fired bullet: the whiz of it passing close by the player character, once per bullet, on
// the level's effects source (which outlives the bullet, so the whiz is not cut off when it hits).

#include "core/AudioClip.h"
#include "core/Behaviour.h"

class BulletFlyBy : public Behaviour {
public:
    // Metres across the ground from the player character within which it is heard going past.
    static constexpr float kCloseWithin = 2.0f;

    AudioClip whiz;

    void update() override;

    [[nodiscard]] bool heard() const { return heard_; }

private:
    bool heard_ = false;
};
