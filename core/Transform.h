#pragma once

// Position and rotation of an object, local to its parent. World values are derived through the
// parents on demand and kept until anything anywhere moves: a frame asks where things are far
// more often (drawing, rays, physics) than it moves them. Euler angles are in degrees, applied
// around z, then x, then y; +y is up and +z is forward.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class GameObject;

class Transform {
public:
    // A position and rotation in world space.
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;

        // Placed and turned as the pose says.
        [[nodiscard]] glm::mat4 matrix() const;
    };

    explicit Transform(GameObject& owner) : owner_(&owner) {}
    // A copy would carry a world pose worked out under another object's parents.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] glm::vec3 localPosition() const { return localPosition_; }
    [[nodiscard]] glm::quat localRotation() const { return localRotation_; }
    void setLocalPosition(glm::vec3 position) {
        localPosition_ = position;
        noteMoved();
    }
    void setLocalRotation(glm::quat rotation) {
        localRotation_ = rotation;
        noteMoved();
    }

    // Both world values in one walk up the parents.
    [[nodiscard]] Pose pose() const;
    void setPose(const Pose& world);

    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] glm::quat rotation() const;
    void setPosition(glm::vec3 worldPosition);
    void setRotation(glm::quat worldRotation);

    [[nodiscard]] glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    [[nodiscard]] static glm::quat fromEuler(glm::vec3 degrees);

    [[nodiscard]] glm::vec3 forward() const;
    [[nodiscard]] glm::vec3 right() const;
    [[nodiscard]] glm::vec3 up() const;

    // Moves along the object's own axes.
    void translate(glm::vec3 localDelta);

    // Something moved or was put under another parent: every kept world pose is stale.
    static void noteMoved() { ++moves_; }

private:
    [[nodiscard]] const Transform* parent() const;

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // The world pose as of moves_ == worldAt_, for an object with a parent.
    mutable Pose world_{};
    mutable std::uint64_t worldAt_ = 0;
    // Counts every move in every scene; the game's one thread moves and reads.
    static inline std::uint64_t moves_ = 1;
};
