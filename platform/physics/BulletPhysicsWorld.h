#pragma once

// The physics world on Bullet. Bullet stays behind this header: game code and tests see only
// the PhysicsWorld interface.

#include <cstddef>
#include <memory>

#include "core/PhysicsWorld.h"

class BulletBody;
class btTypedConstraint;

class BulletPhysicsWorld final : public PhysicsWorld {
public:
    // Rays have no length limit: they are cast this far, which no level comes near.
    static constexpr float kRayReach = 1.0e6f;

    // Gravity pulls along -y at 9.81 units per second squared.
    BulletPhysicsWorld();
    ~BulletPhysicsWorld() override;

    void attach(GameObject& object) override;
    void detach(const GameObject& object) override;
    void detachAll() override;

    void applySettings(const Rigidbody& rigidbody) override;
    [[nodiscard]] glm::vec3 velocity(const Rigidbody& rigidbody) const override;
    void setVelocity(const Rigidbody& rigidbody, glm::vec3 velocity) override;
    void addForce(const Rigidbody& rigidbody, glm::vec3 force, ForceMode mode) override;

    void addJoint(const Joint& joint) override;
    void removeJoint(const Joint& joint) override;
    void step(float seconds) override;
    [[nodiscard]] std::vector<ContactBegin> takeBegunContacts() override;
    [[nodiscard]] std::vector<ContactEnd> takeEndedContacts() override;

    [[nodiscard]] std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction) override;

    // See ContactTracker::touchingManifolds: what a bare Bullet world holding the same bodies
    // must hold too.
    [[nodiscard]] int touchingManifolds() const;
    // How many bodies the world holds, colliders in them and joints holding them together.
    struct Census {
        std::size_t bodies = 0;
        std::size_t colliders = 0;
        std::size_t joints = 0;
        bool operator==(const Census&) const = default;
    };
    [[nodiscard]] Census census() const;
    // The constraint the world holds `joint` with, for a copy of this world to hold the same;
    // null until both its bodies are in and a step has joined them.
    [[nodiscard]] const btTypedConstraint* constraintOf(const Joint& joint) const;

private:
    struct Simulation;

    [[nodiscard]] BulletBody* bodyOf(const Rigidbody& rigidbody) const;

    std::unique_ptr<Simulation> simulation_;
};
