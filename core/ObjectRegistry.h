#pragma once

// The live objects of one kind that a frame walks (those drawn, those with a body), in creation
// order, so the walk never touches the rest of the scene's objects. The engine adds an object when
// it takes its first component of the kind and removes it when the object is destroyed.

#include <algorithm>
#include <vector>

#include "core/GameObject.h"

class ObjectRegistry {
public:
    // Once an object: adding it again does nothing.
    void add(GameObject& object) {
        // Mostly the newest object, so mostly at the end.
        const auto at =
            std::ranges::upper_bound(objects_, object.serial(), {}, &GameObject::serial);
        if (at != objects_.begin() && *(at - 1) == &object) return;
        objects_.insert(at, &object);
    }
    template <class Gone>
    void removeIf(Gone gone) {
        std::erase_if(objects_, gone);
    }

    [[nodiscard]] const std::vector<GameObject*>& objects() const { return objects_; }

private:
    std::vector<GameObject*> objects_;
};
