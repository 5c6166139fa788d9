#pragma once

// The class-wide reference rule of the game's central objects: a candidate becomes the
// registered instance when the reference is empty or its object no longer exists; a second
// live object never replaces the registered one.

#include "core/Ref.h"

// Returns true when `candidate` is (now) the registered instance.
template <class T>
bool registerInstance(Ref<T>& classWideReference, T& candidate) {
    if (!classWideReference.alive()) classWideReference = Ref<T>(candidate);
    return classWideReference.refersTo(candidate);
}
