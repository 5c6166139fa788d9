#pragma once

// The joints of the Bullet world: one constraint for each joint whose two bodies are both in the
// world. A body that leaves (or is rebuilt) takes its constraints with it; they are built again
// at the next step once both bodies are back.

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <vector>

class BulletBody;
class GameObject;
class Joint;

class BulletJoints {
public:
    using BodyOf = std::function<BulletBody*(const GameObject&)>;

    explicit BulletJoints(btDiscreteDynamicsWorld& world) : world_(&world) {}
    BulletJoints(const BulletJoints&) = delete;
    BulletJoints& operator=(const BulletJoints&) = delete;
    ~BulletJoints() { clear(); }

    void add(const Joint& joint);
    void remove(const Joint& joint);
    // Before `body` goes: its constraints leave the world.
    void release(const BulletBody& body);
    // Every joint goes.
    void clear();
    // Builds the missing constraints whose bodies `bodyOf` finds.
    void connect(const BodyOf& bodyOf);
    // The constraint holding the joint's two bodies; null until both are in the world.
    [[nodiscard]] const btTypedConstraint* constraintOf(const Joint& joint) const;
    // How many joints hold their bodies now.
    [[nodiscard]] std::size_t connectedCount() const;

private:
    struct Link {
        const Joint* joint;
        const BulletBody* first = nullptr;
        const BulletBody* second = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    void unlink(Link& link);

    btDiscreteDynamicsWorld* world_;
    std::vector<Link> links_;
};
