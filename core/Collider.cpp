#include "core/Collider.h"

#include "core/GameObject.h"
#include "core/PhysicsWorld.h"

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    if (gameObject().activeInHierarchy()) physics().attach(gameObject());
}
