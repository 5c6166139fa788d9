#pragma once

// Holds this object's body to another body at an anchor point, as the joints of a ragdoll do.
// A hinge turns about one axis between two angles; a cone-twist lets the connected body swing
// within a cone around the axis and twist about it up to a limit. The anchor and axis are in
// this object's own space, taken where the two bodies are when the joint first holds them.
// The joint holds while its object is active and both bodies are in the world.

#include <glm/vec3.hpp>

#include "core/Behaviour.h"
#include "core/Ref.h"

class Rigidbody;

enum class JointKind { Hinge, ConeTwist };

class Joint final : public Behaviour {
public:
    JointKind kind = JointKind::Hinge;
    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    // Hinge: the angle range about the axis, in degrees.
    float lowDegrees = 0.0f;
    float highDegrees = 0.0f;
    // Cone-twist: the cone's half-angle and the twist allowed either way, in degrees.
    float swingDegrees = 0.0f;
    float twistDegrees = 0.0f;

    void onEnable() override;
    void onDisable() override;
};
