#pragma once

// A level's gun. The registered gun fires one bullet when the play phase starts (the controller's
// onPlayStarted), after a delay drawn once per attempt: a copy of the bullet template at the
// muzzle, thrown toward negative x.

#include "core/AudioClip.h"
#include "core/Behaviour.h"
#include "core/Prefab.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class GameObject;

class Shooting : public Behaviour {
public:
    static Ref<Shooting>& sh(const Engine& engine);

    // The bullet template each shot copies (it carries a Rigidbody and a Bullet).
    Prefab Bullet{"Bullet", [](GameObject&) {}};
    Ref<GameObject> SpawningPoint;
    float speed = 100.0f;
    AudioClip fireSound;
    // Heard under the shot while the picture shakes.
    AudioClip shakeSound;
    float min = 0.0f;
    float max = 0.0f;
    float delaytime = 0.0f;

    void start() override;
    // Fires one bullet after `delaytime`.
    void fireNow();
    Sequence fireBullet();
};
