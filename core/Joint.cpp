/*
 * Enters the joint in the physics world while it is enabled.
 */
#include "core/Joint.h"

#include "core/PhysicsWorld.h"

void Joint::onEnable() { physics().addJoint(*this); }

void Joint::onDisable() { physics().removeJoint(*this); }
