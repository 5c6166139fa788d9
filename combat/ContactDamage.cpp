#include "combat/ContactDamage.h"

#include <algorithm>

#include "combat/CharacterHealth.h"
#include "combat/PlayerCollision.h"
#include "combat/RunnerController.h"
#include "core/Contact.h"
#include "core/GameObject.h"

namespace {

constexpr float kCooldownSeconds = 10.0f;

}  // namespace

bool ContactDamage::lists(const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void ContactDamage::onCollisionEnter(const Contact& contact) {
    if (!useCollisions || continuousDamage) return;
    if (!lists(contact.tag())) return;
    if (durationActive) return;
    if (itspresident) {
        RunnerController* runner = RunnerController::instance.get();
        if (runner && runner->moveforwd) return;
    }
    PlayerCollision* handler = PlayerCollision::pc.get();
    if (handler && handler->win) return;
    if (auto* health = contact.gameObject().get<CharacterHealth>()) health->takeDamage(damage);
    durationActive = true;
    startSequence(durationResume());
}

Sequence ContactDamage::durationResume() {
    co_await seconds(kCooldownSeconds);
    durationActive = false;
}
