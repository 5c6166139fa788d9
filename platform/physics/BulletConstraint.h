#pragma once

// The Bullet constraint that holds `first` (the joint's own body) to `second` (its connected
// body) as `joint` says, from where the two bodies are now.

#include <btBulletDynamicsCommon.h>

#include <memory>

class Joint;

[[nodiscard]] std::unique_ptr<btTypedConstraint> makeConstraint(const Joint& joint,
                                                                btRigidBody& first,
                                                                btRigidBody& second);
