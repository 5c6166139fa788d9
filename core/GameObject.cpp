/*
 * Links objects to parents and components, leaving the consequences to the engine. Switching or
 * re-parenting an object ends in refreshActivation, attaching a component in reviewRosters. For a
 * behaviour, add() runs attach before adopt, so its owner is already set.
 */
#include "core/GameObject.h"

#include <algorithm>

#include "core/Engine.h"

GameObject::GameObject(Engine& engine, std::string name, std::uint64_t creationNumber)
    : engine_(&engine),
      creationNumber_(creationNumber),
      name_(std::move(name)),
      transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->refreshActivation(*this);
}

// Searches direct children only; among equal names the earliest in the list wins.
GameObject* GameObject::child(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [&](const GameObject* c) { return c->name() == name; });
    return found == children_.end() ? nullptr : *found;
}

void GameObject::setParent(GameObject* parent) {
    if (parent == parent_ || !engine_->mayReparent(*this, parent)) return;
    // Taken under the old parent, before relinking, so the same world pose can be set again under
    // the new one.
    const glm::vec3 worldPosition = transform_.position();
    const glm::quat worldRotation = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    Transform::noteMoved();
    if (parent_) parent_->children_.push_back(this);
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
    engine_->refreshActivation(*this);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void GameObject::attach(OwnedComponent component) {
    // Must come before the move, which leaves `component` null.
    component->owner_ = this;
    components_.push_back(std::move(component));
    engine_->reviewRosters(*this);
}

void GameObject::adopt(Behaviour& behaviour, const BehaviourKind& kind) {
    engine_->adopt(behaviour, kind);
}
