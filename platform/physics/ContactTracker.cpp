/*
 * Turns Bullet's contact manifolds into begin and end events for pairs of objects. Each collect
 * reduces the current manifolds to a sorted list with one entry per pair, walks it beside the list
 * kept from the previous call, and then keeps the new list for the next. Both lists must stay
 * sorted by pair, or the walk would report false begins and ends.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/physics/BulletMath.h"

namespace {

using Pair = std::pair<GameObject*, GameObject*>;

GameObject* objectOf(const btCollisionObject& body) {
    return static_cast<GameObject*>(body.getUserPointer());
}

// Gives a pair the same form whichever body Bullet names first. std::less orders unrelated
// pointers, which plain < need not.
Pair ordered(GameObject* a, GameObject* b) { return std::less<>{}(a, b) ? Pair{a, b} : Pair{b, a}; }

std::vector<glm::vec3> pointsOf(const btPersistentManifold& manifold) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Halfway between the two surfaces: heights of 0.02 and 0 give 0.01.
        points.push_back(toGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f));
    }
    return points;
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher, std::vector<ContactBegin>& begun,
                             std::vector<ContactEnd>& ended) {
    now_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet also keeps manifolds for bodies that are merely near each other; those have no
        // points.
        if (manifold.getNumContacts() == 0) continue;
        const bool trigger = !manifold.getBody0()->hasContactResponse() ||
                             !manifold.getBody1()->hasContactResponse();
        now_.push_back(
            {ordered(objectOf(*manifold.getBody0()), objectOf(*manifold.getBody1())), trigger, i});
    }
    // Shapes made of several colliders bring one manifold per touching part: the pair keeps
    // its first.
    std::ranges::sort(now_, {}, [](const Touch& touch) {
        return std::tuple(touch.pair.first, touch.pair.second, touch.manifold);
    });
    const auto [last, end] = std::ranges::unique(now_, {}, &Touch::pair);
    now_.erase(last, end);

    begun_.clear();
    ended_.clear();
    // With {AB, CD} before and {AB, EF} now, AB matches, CD is passed over as ended when EF comes
    // up, and EF has begun.
    auto before = touching_.begin();
    for (const Touch& touch : now_) {
        while (before != touching_.end() && before->pair < touch.pair) ended_.push_back(*before++);
        if (before != touching_.end() && before->pair == touch.pair) {
            ++before;
        } else {
            begun_.push_back(touch);
        }
    }
    ended_.insert(ended_.end(), before, touching_.end());

    std::ranges::sort(begun_, {}, &Touch::manifold);
    for (const Touch& touch : begun_) {
        const btPersistentManifold& manifold =
            *dispatcher.getManifoldByIndexInternal(touch.manifold);
        begun.push_back({objectOf(*manifold.getBody0()), objectOf(*manifold.getBody1()),
                         pointsOf(manifold), touch.trigger});
    }
    // These indices date from the previous call, so they serve for ordering only and must not be
    // looked up in the dispatcher.
    std::ranges::sort(ended_, {}, &Touch::manifold);
    for (const Touch& touch : ended_)
        ended.push_back({touch.pair.first, touch.pair.second, touch.trigger});
    std::swap(touching_, now_);
}

void ContactTracker::forget(const GameObject& object) {
    // Erasing leaves the remaining pairs in order, as the next walk needs.
    std::erase_if(touching_, [&](const Touch& touch) {
        return touch.pair.first == &object || touch.pair.second == &object;
    });
}

int ContactTracker::touchingManifolds(const btCollisionDispatcher& dispatcher) {
    int touching = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        if (dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0) ++touching;
    }
    return touching;
}
