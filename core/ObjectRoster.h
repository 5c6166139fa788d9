#pragma once

// The objects that hold a component of one kind, active or not, in creation order: a walk the
// frame makes over them costs what they are, not every object of the scene.

#include <algorithm>
#include <vector>

class Component;
class GameObject;

class ObjectRoster {
public:
    using Holds = bool (*)(const Component&);

    explicit ObjectRoster(Holds holds) : holds_(holds) {}

    // Enters the object, or drops it, as its components now say.
    void review(GameObject& object);
    // Drops every object `going` picks, in one pass.
    template <class Going>
    void forgetIf(Going going) {
        std::erase_if(objects_, going);
    }

    [[nodiscard]] const std::vector<GameObject*>& objects() const { return objects_; }

private:
    Holds holds_;
    std::vector<GameObject*> objects_;
};
