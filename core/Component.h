#pragma once

// A piece of data or behaviour attached to one game object, owned by it and destroyed with it.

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
