#pragma once

// Base of the components that put an object into the physics world. They are behaviours only
// to hear when their object becomes active or inactive: the object's body joins and leaves the
// world with it.

#include "core/Behaviour.h"

class PhysicsComponent : public Behaviour {
public:
    void onEnable() final;
    void onDisable() final;
};
