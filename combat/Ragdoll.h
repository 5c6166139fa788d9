#pragma once

// A figure of several rigid bodies held by joints. Switched on, its parts go limp under physics;
// unless the player character has reached the ground, the settling routine then brings them to
// rest where they lie after two seconds.

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class GameObject;
class Prefab;
class Rigidbody;

class Ragdoll : public Behaviour {
public:
    std::vector<Ref<Rigidbody>> parts;
    // A dead body: limp from its start.
    bool onAtStart = false;
    bool switchedOn = false;

    void start() override;
    void switchOn();
    // Puts each body where the living figure's bone is, so the dead body starts in the pose
    // the character had.
    void takePoseOf(const GameObject& living);
    // After `seconds` of scaled game time the parts stop and hold their pose.
    Sequence settle(float seconds);
};

// The dead body `body` makes of `living`, where it stands, turned `rotation`, its bodies in the
// living figure's pose; the living figure is hidden.
GameObject& leaveDeadBody(const Prefab& body, GameObject& living, glm::quat rotation);
