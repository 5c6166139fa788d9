#pragma once

// The Bullet constraint that holds `first` (the joint's own body) to `second` (its connected
// body) as `joint` says, from where the two bodies are now: that relative pose is the joint's
// rest, which its limits swing and twist around.

#include <btBulletDynamicsCommon.h>

#include <memory>

class Joint;

[[nodiscard]] std::unique_ptr<btTypedConstraint> makeConstraint(const Joint& joint,
                                                                btRigidBody& first,
                                                                btRigidBody& second);

// A constraint holding `first` to `second` with the frames and limits of `model` (one that
// makeConstraint made), wherever the two bodies are now.
[[nodiscard]] std::unique_ptr<btTypedConstraint> copyConstraint(const btTypedConstraint& model,
                                                                btRigidBody& first,
                                                                btRigidBody& second);
