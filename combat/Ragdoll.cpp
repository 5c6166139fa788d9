#include "combat/Ragdoll.h"

#include "combat/PlayerCollision.h"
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
