#pragma once

// The class-wide reference rule of the game's central objects: a candidate becomes the
// registered instance when the reference is empty or its object no longer exists; a second
// live object never replaces the registered one. The references live in the engine that owns
// the objects (its InstanceRegistry).

#include "core/Engine.h"
#include "core/Ref.h"

// T's class-wide reference in `engine`.
template <class T>
[[nodiscard]] Ref<T>& classWideReference(const Engine& engine) {
    return engine.registry().get<Ref<T>>();
}

// Returns true when `candidate` is (now) the registered instance.
template <class T>
bool registerInstance(Ref<T>& classWideReference, T& candidate) {
    if (!classWideReference.alive()) classWideReference = Ref<T>(candidate);
    return classWideReference.refersTo(candidate);
}
