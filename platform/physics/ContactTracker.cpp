#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>

#include "platform/physics/BulletMath.h"

namespace {

using Pair = std::pair<GameObject*, GameObject*>;

Pair ordered(GameObject* a, GameObject* b) { return std::less<>{}(a, b) ? Pair{a, b} : Pair{b, a}; }

std::vector<glm::vec3> pointsOf(const btPersistentManifold& manifold) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        points.push_back(toGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f));
    }
    return points;
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher, std::vector<ContactBegin>& begun,
                             std::vector<ContactEnd>& ended) {
    now_.clear();
    nowReported_.clear();
    const std::size_t firstNew = begun.size();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        auto* first = static_cast<GameObject*>(manifold.getBody0()->getUserPointer());
        auto* second = static_cast<GameObject*>(manifold.getBody1()->getUserPointer());
        const Pair pair = ordered(first, second);
        const bool trigger = !manifold.getBody0()->hasContactResponse() ||
                             !manifold.getBody1()->hasContactResponse();
        now_.push_back({pair, trigger});
        if (std::ranges::binary_search(touching_, pair, {}, &Touch::pair)) continue;
        // Shapes made of several colliders bring one manifold per touching part.
        const bool reported =
            std::any_of(begun.begin() + static_cast<std::ptrdiff_t>(firstNew), begun.end(),
                        [&](const ContactBegin& c) { return ordered(c.first, c.second) == pair; });
        if (!reported) begun.push_back({first, second, pointsOf(manifold), trigger});
    }
    // One entry a pair, in the world's order.
    for (const Touch& touch : now_) {
        if (std::ranges::find(nowReported_, touch.pair, &Touch::pair) == nowReported_.end())
            nowReported_.push_back(touch);
    }
    std::ranges::sort(now_, {}, &Touch::pair);
    const auto [last, end] = std::ranges::unique(now_, {}, &Touch::pair);
    now_.erase(last, end);
    for (const Touch& before : reported_) {
        if (!std::ranges::binary_search(now_, before.pair, {}, &Touch::pair)) {
            ended.push_back({before.pair.first, before.pair.second, before.trigger});
        }
    }
    std::swap(touching_, now_);
    std::swap(reported_, nowReported_);
}

void ContactTracker::forget(const GameObject& object) {
    const auto involves = [&](const Touch& touch) {
        return touch.pair.first == &object || touch.pair.second == &object;
    };
    std::erase_if(touching_, involves);
    std::erase_if(reported_, involves);
}

int ContactTracker::touchingManifolds(const btCollisionDispatcher& dispatcher) {
    int touching = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        if (dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0) ++touching;
    }
    return touching;
}
