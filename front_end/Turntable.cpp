/*
 * Turns by elapsed time, not by frame: at 40 degrees per second, half a second gives 20 degrees.
 */
#include "front_end/Turntable.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Engine.h"
#include "core/GameObject.h"

void Turntable::update() {
    Transform& transform = gameObject().transform();
    const float turn = glm::radians(degreesPerSecond) * engine().time().deltaTime();
    // Multiplying from the left turns about the parent's vertical axis, even for a tilted object.
    transform.setLocalRotation(glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)) *
                               transform.localRotation());
}
