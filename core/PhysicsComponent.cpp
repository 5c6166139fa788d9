/*
 * Hands the whole object, not the single component, to the physics world.
 */
#include "core/PhysicsComponent.h"

#include "core/PhysicsWorld.h"

void PhysicsComponent::onEnable() { physics().attach(gameObject()); }

void PhysicsComponent::onDisable() { physics().detach(gameObject()); }
