/*
 * Stores the new trigger flag or layer first, then attaches the object again.
 */
#include "core/Collider.h"

#include "core/GameObject.h"
#include "core/PhysicsWorld.h"

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    rebuildBody();
}

void Collider::setLayer(CollisionLayer layer) {
    layer_ = layer;
    rebuildBody();
}

void Collider::rebuildBody() {
    // An inactive object just keeps the new value.
    if (gameObject().activeInHierarchy()) physics().attach(gameObject());
}
