#include "platform/physics/BulletJoints.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "core/GameObject.h"
#include "core/Joint.h"
#include "core/Rigidbody.h"
#include "platform/physics/BulletBody.h"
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

void BulletJoints::add(const Joint& joint) {
    const bool known = std::any_of(links_.begin(), links_.end(),
                                   [&](const Link& link) { return link.joint == &joint; });
    if (!known) links_.push_back(Link{&joint, nullptr, nullptr, nullptr});
}

void BulletJoints::remove(const Joint& joint) {
    for (Link& link : links_) {
        if (link.joint == &joint) unlink(link);
    }
    std::erase_if(links_, [&](const Link& link) { return link.joint == &joint; });
}

void BulletJoints::release(const BulletBody& body) {
    for (Link& link : links_) {
        if (link.first == &body || link.second == &body) unlink(link);
    }
}

void BulletJoints::clear() {
    for (Link& link : links_) unlink(link);
    links_.clear();
}

void BulletJoints::unlink(Link& link) {
    if (link.constraint) world_->removeConstraint(link.constraint.get());
    link.constraint.reset();
    link.first = nullptr;
    link.second = nullptr;
}

void BulletJoints::connect(const BodyOf& bodyOf) {
    for (Link& link : links_) {
        if (link.constraint) continue;
        const Rigidbody* connected = link.joint->connectedBody.get();
        if (!connected) continue;
        BulletBody* first = bodyOf(link.joint->gameObject());
        BulletBody* second = bodyOf(connected->gameObject());
        if (!first || !second || first == second) continue;
        link.constraint = build(*link.joint, first->body(), second->body());
        link.first = first;
        link.second = second;
        // The parts of a figure overlap at their joints; they must not push each other apart.
        world_->addConstraint(link.constraint.get(), true);
    }
}

std::unique_ptr<btTypedConstraint> BulletJoints::build(const Joint& joint, btRigidBody& first,
                                                       btRigidBody& second) {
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
