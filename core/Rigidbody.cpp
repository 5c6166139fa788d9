#include "core/Rigidbody.h"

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

void Rigidbody::settingsChanged() { physics().applySettings(*this); }
