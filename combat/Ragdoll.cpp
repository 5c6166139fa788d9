/*
 * Turns a jointed figure limp and, in `leaveDeadBody`, swaps it in for a living one. The copy is
 * made first, then posed from the living skeleton, and only then is the living figure switched
 * off.
 */
#include "combat/Ragdoll.h"

#include "combat/PlayerCollision.h"
#include "core/BoneBodies.h"
#include "core/Engine.h"
#include "core/FigureBones.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"

namespace {

constexpr float kSettleSeconds = 2.0f;

}  // namespace

void Ragdoll::start() {
    if (onAtStart) switchOn();
}

void Ragdoll::switchOn() {
    switchedOn = true;
    for (const Ref<Rigidbody>& part : parts) {
        if (part) part->setKinematic(false);
    }
    // `onEarth` is looked at once, at the moment of switching on; landing later does not cancel a
    // settling already started.
    PlayerCollision* contact = PlayerCollision::pc(engine()).get();
    if (!contact || !contact->onEarth) startSequence(settle(kSettleSeconds));
}

Sequence Ragdoll::settle(float seconds) {
    co_await ::seconds(seconds);
    for (const Ref<Rigidbody>& part : parts) {
        if (!part) continue;
        part->setVelocity(glm::vec3(0.0f));
        part->setKinematic(true);
    }
}

void Ragdoll::takePoseOf(const GameObject& living) {
    const auto* bodies = gameObject().get<BoneBodies>();
    if (!bodies) return;
    // The living figure's skeleton, posed once for every part.
    const glm::mat4 world = living.transform().pose().matrix();
    const auto bones = figureBones(living);
    for (const Bone bone : allBones()) {
        GameObject* part = bodies->parts[index(bone)].get();
        if (!part) continue;
        // Bone matrices are relative to the figure: with the figure unturned at (5, 0, 0), a bone
        // at (0, 1, 0) lands at (5, 1, 0).
        const glm::mat4 place = world * bones[index(bone)];
        part->transform().setPose({glm::vec3(place[3]), glm::quat_cast(glm::mat3(place))});
    }
}

GameObject& leaveDeadBody(const Prefab& body, GameObject& living, glm::quat rotation) {
    GameObject& dead = living.engine().instantiate(body, living.transform().position(), rotation);
    if (auto* ragdoll = dead.get<Ragdoll>()) ragdoll->takePoseOf(living);
    // Switched off rather than destroyed, so the living object still exists for the caller, which
    // may be one of its own components.
    living.setActive(false);
    return dead;
}
