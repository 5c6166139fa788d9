/*
 * Only the local values are set directly; world poses are worked out from them through the parents
 * and kept. World setters turn their argument into the parent's frame, store it and call
 * noteMoved, which raises one counter shared by all transforms and so makes every kept pose stale.
 * A change that skipped noteMoved would leave pose() returning old values.
 */
#include "core/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "core/GameObject.h"

glm::mat4 Transform::Pose::matrix() const {
    // The rotation applies first; the other way round, the position would be turned too.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

const Transform* Transform::parent() const {
    const GameObject* parentObject = owner_->parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

Transform::Pose Transform::pose() const {
    const Transform* up = parent();
    if (!up) return {localPosition_, localRotation_};
    // The counter starts at 1 and worldAt_ at 0, so the first call always works the pose out.
    if (worldAt_ != moves_) {
        const Pose above = up->pose();
        world_ = {above.position + above.rotation * localPosition_,
                  above.rotation * localRotation_};
        worldAt_ = moves_;
    }
    return world_;
}

void Transform::setPose(const Pose& world) {
    if (const Transform* up = parent()) {
        const Pose above = up->pose();
        // This and the next two lines undo the sums in pose(): take off the parent's position,
        // then turn back by its rotation.
        const glm::quat toLocal = glm::inverse(above.rotation);
        localPosition_ = toLocal * (world.position - above.position);
        localRotation_ = toLocal * world.rotation;
    } else {
        localPosition_ = world.position;
        localRotation_ = world.rotation;
    }
    noteMoved();
}

glm::vec3 Transform::position() const { return pose().position; }

glm::quat Transform::rotation() const { return pose().rotation; }

void Transform::setPosition(glm::vec3 worldPosition) {
    if (const Transform* up = parent()) {
        const Pose above = up->pose();
        localPosition_ = glm::inverse(above.rotation) * (worldPosition - above.position);
    } else {
        localPosition_ = worldPosition;
    }
    noteMoved();
}

void Transform::setRotation(glm::quat worldRotation) {
    const Transform* up = parent();
    localRotation_ = up ? glm::inverse(up->rotation()) * worldRotation : worldRotation;
    noteMoved();
}

glm::quat Transform::fromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 Transform::eulerAngles() const {
    float y = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    // Must unpack in the same YXZ order that fromEuler packs, or reading angles and setting them
    // again would turn the object.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation()), y, x, z);
    const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    // Report each angle in [0, 360) so callers compare against one range.
    return glm::mod(degrees + 360.0f, 360.0f);
}

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

void Transform::translate(glm::vec3 localDelta) {
    // The rotation takes the step from the object's own axes to world ones, as setPosition
    // expects.
    setPosition(position() + rotation() * localDelta);
}
