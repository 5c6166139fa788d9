#pragma once

// What a behaviour learns when its object's body starts touching another body: the other object
// (and through it its tag, transform and rigid body) and the world points where the two touch.

#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

class GameObject;
class Rigidbody;
class Transform;

class Contact {
public:
    Contact(GameObject& other, std::vector<glm::vec3> points)
        : other_(&other), points_(std::move(points)) {}

    [[nodiscard]] GameObject& gameObject() const { return *other_; }
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] Transform& transform() const;
    // The other object's rigid body; nullptr when it is a collider without one.
    [[nodiscard]] Rigidbody* rigidbody() const;
    [[nodiscard]] const std::vector<glm::vec3>& points() const { return points_; }

private:
    GameObject* other_;
    std::vector<glm::vec3> points_;
};
