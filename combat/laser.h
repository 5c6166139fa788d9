#pragma once

// The gun's laser sight: a two-point line from just above the sight's origin, stretched to its
// full length whenever the ray ahead of the sight is clear.

#include "core/Behaviour.h"
#include "core/Ref.h"

class LineRenderer;

class laser : public Behaviour {
public:
    Ref<LineRenderer> lr;

    void start() override;
    void update() override;
};
