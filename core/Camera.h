#pragma once

// A point of view the renderer can draw the scene from. The active camera with the highest
// depth is drawn; a level's dead camera takes over while it is shown.

#include "core/Component.h"
#include "core/Ref.h"

class GameObject;

class Camera final : public Component {
public:
    float fieldOfView = 60.0f;
    int depth = 0;
    // The object the camera keeps its distance to, if any: it is drawn from where that object
    // is drawn, so it glides between physics steps with it.
    Ref<GameObject> follows;

    // A shake (a shot, say): from scaled time `from` the picture trembles by up to `strength`
    // metres, dying away over `seconds`. Only the drawn camera moves; its object stays put.
    void shake(double from, float strength, float seconds) {
        shakeStart = from;
        shakeStrength = strength;
        shakeSeconds = seconds;
    }
    double shakeStart = -1.0;
    float shakeStrength = 0.0f;
    float shakeSeconds = 0.0f;
};
