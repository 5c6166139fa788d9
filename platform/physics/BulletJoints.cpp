/*
 * Keeps a link for each registered joint and gives it a Bullet constraint while both its bodies
 * exist. Registering only records the joint; connecting builds what is lacking, and releasing a
 * body strips the constraint but keeps the link, so a later connect can build it anew. Links hold
 * plain pointers, so a joint must be removed before it is destroyed and a body released before it
 * goes.
 */
#include "platform/physics/BulletJoints.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Joint.h"
#include "core/Rigidbody.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletConstraint.h"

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

// The world holds only a raw pointer to the constraint, so it is taken out there before it is
// deleted.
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
        // A joint with nothing connected, a body not in the world, or a joint from a body to
        // itself leaves the link empty, to be tried again on the next call.
        if (!connected) continue;
        BulletBody* first = bodyOf(link.joint->gameObject());
        BulletBody* second = bodyOf(connected->gameObject());
        if (!first || !second || first == second) continue;
        link.constraint = makeConstraint(*link.joint, first->body(), second->body());
        link.first = first;
        link.second = second;
        // The parts of a figure overlap at their joints; they must not push each other apart.
        world_->addConstraint(link.constraint.get(), true);
    }
}

const btTypedConstraint* BulletJoints::constraintOf(const Joint& joint) const {
    const auto found = std::ranges::find(links_, &joint, &Link::joint);
    return found == links_.end() ? nullptr : found->constraint.get();
}

std::size_t BulletJoints::connectedCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(links_, [](const Link& link) { return link.constraint != nullptr; }));
}
