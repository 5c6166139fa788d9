#include "core/Rigidbody.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/PhysicsWorld.h"

void Rigidbody::setMass(float mass) {
    if (!(mass > 0.0f)) {
        log().error("Rigidbody on " + gameObject().path() + ": mass must be above 0, keeping " +
                    std::to_string(mass_));
        return;
    }
    mass_ = mass;
    settingsChanged();
}

void Rigidbody::setKinematic(bool kinematic) {
    kinematic_ = kinematic;
    settingsChanged();
}

void Rigidbody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    settingsChanged();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    settingsChanged();
}

glm::vec3 Rigidbody::velocity() const { return physics().velocity(*this); }

void Rigidbody::setVelocity(glm::vec3 velocity) { physics().setVelocity(*this, velocity); }

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    physics().addForce(*this, force, mode);
}

void Rigidbody::recordStep() {
    // A body that jumped (placed by the game, or new) starts from where it is, not from a
    // line across the level.
    const Transform::Pose now = gameObject().transform().pose();
    previousStep_ = stepsRecorded_ > 0 ? latestStep_ : now;
    latestStep_ = now;
    stepsRecorded_ = 1;
}

Transform::Pose Rigidbody::drawnPose(float fraction) const {
    Transform::Pose drawn = gameObject().transform().pose();
    if (kinematic_ || stepsRecorded_ == 0) return drawn;
    // Position and rotation apart: a runner turned to face its way still glides between steps.
    const float t = glm::clamp(fraction, 0.0f, 1.0f);
    if (drawn.position == latestStep_.position)
        drawn.position = glm::mix(previousStep_.position, latestStep_.position, t);
    if (drawn.rotation == latestStep_.rotation)
        drawn.rotation = glm::slerp(previousStep_.rotation, latestStep_.rotation, t);
    return drawn;
}

void Rigidbody::settingsChanged() { physics().applySettings(*this); }
