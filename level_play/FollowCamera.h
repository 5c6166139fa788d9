#pragma once

// The play camera: it keeps the direction it was set up with and looks at the level's player
// character from at most kFollowDistance away, aimed at the chest so the figure stands in the
// middle of the picture.

#include "core/Behaviour.h"

class FollowCamera : public Behaviour {
public:
    static constexpr float kFollowDistance = 12.0f;

    void start() override;
    void lateUpdate() override;

private:
    float distance_ = kFollowDistance;
};
