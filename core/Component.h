#pragma once

// A piece of data or behaviour attached to one game object, owned by it and destroyed with it.

#include <type_traits>
#include <typeinfo>

#include "core/Lifetime.h"

class Engine;
class GameObject;

class Component : public Lifetime {
public:
    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Engine& engine() const;

private:
    friend class Engine;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    // Queued for removal at the end of the frame.
    bool removed_ = false;
};

// The component as a T, or nullptr: a dynamic_cast, but for a final kind one comparison of types
// instead of a search up the class tree, which the frame's walks would pay for on every component.
template <class T, class From>
[[nodiscard]] T* componentCast(From* component) {
    if constexpr (std::is_final_v<T>) {
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}
