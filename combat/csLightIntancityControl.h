#pragma once

// Fades a light out: it keeps its intensity for `Delay` seconds after its object started, then
// loses `Down` units a second down to 0.

#include "core/Behaviour.h"
#include "core/Ref.h"

class Light;

class csLightIntancityControl : public Behaviour {
public:
    Ref<Light> _light;
    float _time = 0.0f;
    float Delay = 0.5f;
    float Down = 1.0f;

    void update() override;
};
