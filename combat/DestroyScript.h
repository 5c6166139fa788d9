#pragma once

// On an object of a level: a box that touches it stops dealing contact damage (it keeps its body
// and collider).

#include "core/Behaviour.h"

class DestroyScript : public Behaviour {
public:
    void onCollisionEnter(const Contact& contact) override;
};
