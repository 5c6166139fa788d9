#pragma once

// A template of an object tree. Instantiating it (Engine::instantiate) builds a fresh copy named
// after the template; its behaviours are created once the whole tree is built.

#include <functional>
#include <string>

class GameObject;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    void build(GameObject& root) const { build_(root); }

private:
    std::string name_;
    Builder build_;
};
