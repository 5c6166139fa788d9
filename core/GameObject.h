#pragma once

// An object of a scene: a name, a tag, an active flag, a place in the hierarchy, a transform and
// its components. The engine owns every object; game code keeps Ref<GameObject> handles.
// An object is active in the hierarchy when it and all its parents are active.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Behaviour.h"
#include "core/BehaviourKind.h"
#include "core/Component.h"
#include "core/ComponentRelease.h"
#include "core/Lifetime.h"
#include "core/Transform.h"

class Engine;

class GameObject final : public Lifetime {
public:
    GameObject(Engine& engine, std::string name, std::uint64_t creationNumber);
    ~GameObject() override;

    // Counts up with each object the engine makes: orders objects as they were created.
    [[nodiscard]] std::uint64_t creationNumber() const { return creationNumber_; }

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool compareTag(std::string_view tag) const { return tag_ == tag; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    [[nodiscard]] GameObject* child(std::string_view name) const;
    // Re-parents (nullptr: to the scene root) keeping the world position and rotation. Refused,
    // with an error line, for an object being destroyed, under one, or under its own child.
    void setParent(GameObject* parent);
    // Names from the root down, joined with '/'.
    [[nodiscard]] std::string path() const;

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] Engine& engine() const { return *engine_; }

    // Adds a component; a behaviour receives its creation step as the engine's rules say.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = makeComponent<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        if constexpr (std::is_base_of_v<Behaviour, T>) adopt(added, kBehaviourKind<T>);
        return added;
    }

    // The first component of kind T, or nullptr.
    template <class T>
    [[nodiscard]] T* get() const {
        for (const auto& component : components_) {
            if (auto* match = componentCast<T>(component.get())) return match;
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<OwnedComponent>& components() const { return components_; }

private:
    friend class Engine;

    void attach(OwnedComponent component);
    void adopt(Behaviour& behaviour, const BehaviourKind& kind);

    Engine* engine_;
    std::uint64_t creationNumber_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesLoads_ = false;
    bool doomed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<OwnedComponent> components_;
};
