#pragma once

// How an object holds its components: each kind of component lives in a pool of its own
// (CacheLinePool<T>), so components of one kind made one after another sit one after another
// whatever other kinds are made between them, and whatever other scenes still hold. A frame's
// walk over the behaviours of one kind then reads memory in order. The pointer to a component
// carries the function that gives it back to its kind's pool.

#include <memory>
#include <new>
#include <utility>

#include "core/CacheLinePool.h"
#include "core/Component.h"

struct ComponentRelease {
    void (*release)(Component*) = nullptr;

    void operator()(Component* component) const { release(component); }
};

using OwnedComponent = std::unique_ptr<Component, ComponentRelease>;

// A new T in T's own pool.
template <class T, class... Args>
[[nodiscard]] std::unique_ptr<T, ComponentRelease> makeComponent(Args&&... args) {
    void* place = CacheLinePool<T>::allocate(sizeof(T));
    T* made = nullptr;
    try {
        made = ::new (place) T(std::forward<Args>(args)...);
    } catch (...) {
        CacheLinePool<T>::release(place, sizeof(T));
        throw;
    }
    const auto release = [](Component* component) {
        T* kind = static_cast<T*>(component);
        kind->~T();
        CacheLinePool<T>::release(kind, sizeof(T));
    };
    return {made, ComponentRelease{release}};
}
