/*
 * The flag lets only the first call push the parts and schedule the freeze.
 */
#include "combat/forceAddition.h"

#include "core/ForceMode.h"
#include "core/Rigidbody.h"
#include "core/Time.h"

namespace {

constexpr glm::vec3 kPush{-20.0f, 0.0f, 0.0f};

}  // namespace

void forceAddition::foceAdd() {
    if (once) return;
    once = true;
    for (const Ref<Rigidbody>& part : parts) {
        if (part) part->addForce(kPush, ForceMode::Impulse);
    }
    startSequence(stop());
}

Sequence forceAddition::stop() {
    co_await seconds(BulletHit ? 2.0f : 1.0f);
    time().setTimeScale(1.0f);
    for (const Ref<Rigidbody>& part : parts) {
        // A kinematic body no longer answers forces or gravity, so the parts hold their pose.
        if (part) part->setKinematic(true);
    }
}
