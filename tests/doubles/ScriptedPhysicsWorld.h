#pragma once

// Physics as a double, for tests of the engine's own logic: bodies never move and rays hit
// nothing; the pairs a test names start touching at the next step.

#include <utility>
#include <vector>

#include "core/PhysicsWorld.h"

class ScriptedPhysicsWorld final : public PhysicsWorld {
public:
    void attach(GameObject& /*object*/) override {}
    void detach(const GameObject& /*object*/) override {}
    void detachAll() override {}
    void applySettings(const Rigidbody& /*rigidbody*/) override {}
    [[nodiscard]] glm::vec3 velocity(const Rigidbody& /*rigidbody*/) const override {
        return glm::vec3(0.0f);
    }
    void setVelocity(const Rigidbody& /*rigidbody*/, glm::vec3 /*velocity*/) override {}
    void addForce(const Rigidbody& /*rigidbody*/, glm::vec3 /*force*/,
                  ForceMode /*mode*/) override {}
    void addJoint(const Joint& /*joint*/) override {}
    void removeJoint(const Joint& /*joint*/) override {}

    void step(float /*seconds*/) override { begun_ = std::exchange(touching_, {}); }
    [[nodiscard]] std::vector<ContactBegin> takeBegunContacts() override {
        return std::exchange(begun_, {});
    }
    [[nodiscard]] std::vector<ContactEnd> takeEndedContacts() override { return {}; }
    [[nodiscard]] std::optional<RaycastHit> raycast(glm::vec3 /*origin*/,
                                                    glm::vec3 /*direction*/) override {
        return std::nullopt;
    }

    // The two start touching in the next step, as solid bodies.
    void touchAtNextStep(GameObject& first, GameObject& second) {
        touching_.push_back({&first, &second, {}});
    }

private:
    std::vector<ContactBegin> touching_;
    std::vector<ContactBegin> begun_;
};
