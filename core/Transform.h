#pragma once

// Position and rotation of an object, local to its parent. World values are derived through the
// parents on demand. Euler angles are in degrees, applied around z, then x, then y; +y is up and
// +z is forward.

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

    [[nodiscard]] glm::vec3 localPosition() const { return localPosition_; }
    [[nodiscard]] glm::quat localRotation() const { return localRotation_; }
    void setLocalPosition(glm::vec3 position) { localPosition_ = position; }
    void setLocalRotation(glm::quat rotation) { localRotation_ = rotation; }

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

private:
    [[nodiscard]] const Transform* parent() const;

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
