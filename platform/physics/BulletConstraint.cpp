/*
 * Turns a joint's description into a Bullet hinge or cone-twist constraint, or clones such a
 * constraint onto another pair of bodies. Both paths give each body a frame in its own local
 * space: the first derives the second body's frame from the current poses, the clone copies both
 * frames as they stand. Nothing here adds the constraint to a world, so the caller does that and
 * owns the result.
 */
#include "platform/physics/BulletConstraint.h"

#include <glm/trigonometric.hpp>

#include "core/Joint.h"
#include "platform/physics/BulletMath.h"

namespace {

// A rotation that turns the x axis onto `axis`, for the cone-twist's frames.
btQuaternion xOnto(btVector3 axis) {
    axis.normalize();
    const btVector3 x(1.0f, 0.0f, 0.0f);
    // The shortest arc is undefined for opposite vectors: half a turn about y then.
    if (x.dot(axis) < -0.9999f) return btQuaternion(btVector3(0.0f, 1.0f, 0.0f), SIMD_PI);
    return shortestArcQuat(x, axis);
}

}  // namespace

std::unique_ptr<btTypedConstraint> makeConstraint(const Joint& joint, btRigidBody& first,
                                                  btRigidBody& second) {
    // Maps points local to `first` into `second`'s space. With `first` at (0, 2, 0), `second` at
    // the origin and neither turned, an anchor of (0, -1, 0) becomes (0, 1, 0) there.
    const btTransform toSecond = second.getWorldTransform().inverse() * first.getWorldTransform();
    const btVector3 anchor = toBullet(joint.anchor);
    const btVector3 axis = toBullet(joint.axis);
    if (joint.kind == JointKind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(first, second, anchor, toSecond * anchor,
                                                         axis, toSecond.getBasis() * axis);
        hinge->setLimit(glm::radians(joint.lowDegrees), glm::radians(joint.highDegrees));
        return hinge;
    }
    const btTransform frame(xOnto(axis), anchor);
    auto cone = std::make_unique<btConeTwistConstraint>(first, second, frame, toSecond * frame);
    const float swing = glm::radians(joint.swingDegrees);
    cone->setLimit(swing, swing, glm::radians(joint.twistDegrees));
    return cone;
}

std::unique_ptr<btTypedConstraint> copyConstraint(const btTypedConstraint& model,
                                                  btRigidBody& first, btRigidBody& second) {
    if (model.getConstraintType() == HINGE_CONSTRAINT_TYPE) {
        const auto& hinge = static_cast<const btHingeConstraint&>(model);
        auto copy = std::make_unique<btHingeConstraint>(first, second, hinge.getAFrame(),
                                                        hinge.getBFrame());
        copy->setLimit(hinge.getLowerLimit(), hinge.getUpperLimit());
        return copy;
    }
    // Anything but a hinge is taken for a cone-twist, so a new joint kind needs its own branch
    // above this cast.
    const auto& cone = static_cast<const btConeTwistConstraint&>(model);
    auto copy =
        std::make_unique<btConeTwistConstraint>(first, second, cone.getAFrame(), cone.getBFrame());
    copy->setLimit(cone.getSwingSpan1(), cone.getSwingSpan2(), cone.getTwistSpan());
    return copy;
}
