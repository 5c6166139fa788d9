#pragma once

// Finds the pairs of objects that started and stopped touching: after each step, the pairs that
// have a contact manifold with points are compared with those of the step before. (Contact
// distances flicker around zero while bodies rest on each other; manifolds keep their points.)
// Each step sorts its pairs once and walks them beside the last step's, so a pile of a thousand
// resting bodies costs a step in proportion to its pairs.

#include <utility>
#include <vector>

#include "core/ContactBegin.h"
#include "core/ContactEnd.h"

class btCollisionDispatcher;
class btDispatcher;
class GameObject;

class ContactTracker {
public:
    // Appends the pairs that touch now and did not at the previous call, and those that did and
    // do not.
    void collect(btDispatcher& dispatcher, std::vector<ContactBegin>& begun,
                 std::vector<ContactEnd>& ended);
    // The object left the world: its contacts end unreported, and touching it after it comes
    // back is a new contact.
    void forget(const GameObject& object);
    void clear() { touching_.clear(); }

    // Manifolds with points after the last step: one per touching part of each touching pair.
    [[nodiscard]] static int touchingManifolds(const btCollisionDispatcher& dispatcher);

private:
    using Pair = std::pair<GameObject*, GameObject*>;
    struct Touch {
        Pair pair;
        bool trigger;
        // Where the pair's first manifold stood in the world's list at its step: begins and ends
        // come in the order the world reported them, not in an order that depends on where
        // objects happen to sit in memory, so runs repeat exactly.
        int manifold;
    };

    std::vector<Touch> touching_;  // sorted by pair, one entry a pair
    // Kept to reuse their memory from step to step.
    std::vector<Touch> now_;
    std::vector<Touch> begun_;
    std::vector<Touch> ended_;
};
