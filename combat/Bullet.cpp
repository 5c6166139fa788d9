#include "combat/Bullet.h"

#include "core/ForceMode.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"

void Bullet::start() {
    if (auto* body = gameObject().get<Rigidbody>()) rb = *body;
}

void Bullet::update() {
    // Once a frame, not once a physics step: the push follows the frame rate.
    if (rb) rb->addForce(thrust * gameObject().transform().forward(), ForceMode::Force);
}
