/*
 * Counts frame time up to the delay, then lowers the light a little each frame.
 */
#include "combat/csLightIntancityControl.h"

#include "core/Light.h"
#include "core/Time.h"

void csLightIntancityControl::update() {
    const float frame = time().deltaTime();
    _time += frame;
    if (_time <= Delay || !_light) return;
    Light& light = *_light;
    if (light.intensity > 0.0f) light.intensity -= frame * Down;
    // A step from 0.01 by 0.02 would end below zero.
    if (light.intensity <= 0.0f) light.intensity = 0.0f;
}
