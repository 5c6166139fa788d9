#pragma once

// The per-frame hooks of one concrete kind of behaviour, each as a function that calls it on a
// run of neighbouring behaviours of that kind. A frame's walk makes one indirect call per run
// instead of one per behaviour: inside the run the hook is called by its qualified name, bound
// at compile time and open to inlining, which is sound because GameObject::add<T> made each of
// them exactly a T. Behaviours of one kind started one after another form one run.

#include "core/Behaviour.h"

struct BehaviourKind {
    // Calls the hook on each non-null entry of [first, last), reading each entry only when it
    // gets there: a hook may switch off a later behaviour, which turns its entry null.
    using Walk = void (*)(Behaviour* const* first, Behaviour* const* last);

    Walk update;
    Walk lateUpdate;
    Walk fixedUpdate;

    template <class T, class Call>
    static void callEach(Behaviour* const* first, Behaviour* const* last, Call call) {
        for (; first != last; ++first) {
            if (Behaviour* behaviour = *first) call(*static_cast<T*>(behaviour));
        }
    }
};

template <class T>
inline constexpr BehaviourKind kBehaviourKind{
    [](Behaviour* const* first, Behaviour* const* last) {
        BehaviourKind::callEach<T>(first, last, [](T& behaviour) { behaviour.T::update(); });
    },
    [](Behaviour* const* first, Behaviour* const* last) {
        BehaviourKind::callEach<T>(first, last, [](T& behaviour) { behaviour.T::lateUpdate(); });
    },
    [](Behaviour* const* first, Behaviour* const* last) {
        BehaviourKind::callEach<T>(first, last, [](T& behaviour) { behaviour.T::fixedUpdate(); });
    },
};
