#pragma once

// Makes an object's body move under gravity, forces and contacts; its shape comes from the
// object's colliders (a body without colliders falls but touches nothing). A kinematic body
// does not move by itself: it follows its object's transform and pushes dynamic bodies aside.
// Settings may change at any time; pushes and velocities only count while the object is active.

#include <glm/vec3.hpp>

#include "core/ForceMode.h"
#include "core/PhysicsComponent.h"
#include "core/Transform.h"

class Rigidbody final : public PhysicsComponent {
public:
    [[nodiscard]] float mass() const { return mass_; }
    // Masses of 0 or less are bad content: logged and ignored.
    void setMass(float mass);

    [[nodiscard]] bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    [[nodiscard]] bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);

    // Keeps the body upright: contacts and forces do not turn it.
    [[nodiscard]] bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // Each step divides the velocity by 1 + drag × the step's length.
    [[nodiscard]] float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag; }

    [[nodiscard]] glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    // Has no effect on a kinematic body.
    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

    // The engine notes where each physics step left the body. Frames come more often than steps,
    // so the picture shows the body `fraction` (0 to 1) of the way from the next-to-last step's
    // pose to the last one's, and moves every frame. A body the game moved since the last step,
    // or a kinematic one, is drawn where it stands. The simulation never reads these.
    void recordStep();
    [[nodiscard]] Transform::Pose drawnPose(float fraction) const;

private:
    void settingsChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    Transform::Pose previousStep_{};
    Transform::Pose latestStep_{};
    int stepsRecorded_ = 0;
};
