#include "combat/ContactDamage.h"

#include <algorithm>

#include "combat/CharacterHealth.h"
#include "combat/PlayerCollision.h"
#include "combat/RunnerController.h"
#include "core/Contact.h"
#include "core/GameObject.h"

namespace {

constexpr float kCooldownSeconds = 10.0f;

void hit(GameObject& target, float damage) {
    if (auto* health = target.get<CharacterHealth>()) health->takeDamage(damage);
}

}  // namespace

bool ContactDamage::lists(const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool ContactDamage::mayHit() const {
    if (durationActive) return false;
    if (itspresident) {
        RunnerController* runner = RunnerController::instance(engine()).get();
        if (runner && runner->moveforwd) return false;
    }
    PlayerCollision* handler = PlayerCollision::pc(engine()).get();
    return !(handler && handler->win);
}

void ContactDamage::onCollisionEnter(const Contact& contact) {
    if (useCollisions) begin(contact.gameObject());
}

void ContactDamage::onCollisionExit(GameObject& other) {
    if (useCollisions) part(other);
}

void ContactDamage::onTriggerEnter(const Contact& contact) {
    if (useTriggers) begin(contact.gameObject());
}

void ContactDamage::onTriggerExit(GameObject& other) {
    if (useTriggers) part(other);
}

void ContactDamage::begin(GameObject& other) {
    if (!lists(other.tag())) return;
    if (continuousDamage) {
        // A touch is hurt while it lasts, from the next frame on, never as it begins.
        const bool known = std::ranges::any_of(
            touching_, [&](const Ref<GameObject>& touched) { return touched.refersTo(other); });
        if (!known) touching_.emplace_back(other);
        if (!cooling_) startSequence(durationResume());
        return;
    }
    if (!mayHit()) return;
    hit(other, damage);
    durationActive = true;
    if (!cooling_) startSequence(durationResume());
}

void ContactDamage::part(const GameObject& other) {
    std::erase_if(touching_,
                  [&](const Ref<GameObject>& touched) { return touched.refersTo(other); });
}

bool ContactDamage::stillTouching() {
    // A body that left the world (switched off or destroyed) hears no parting.
    std::erase_if(touching_, [](const Ref<GameObject>& touched) {
        return !touched || !touched->activeInHierarchy();
    });
    return continuousDamage && !touching_.empty();
}

bool ContactDamage::hitTouching() {
    if (!mayHit()) return false;
    // A dying body may switch objects off, so hit from a copy.
    const std::vector<Ref<GameObject>> targets = touching_;
    for (const Ref<GameObject>& target : targets) {
        if (GameObject* body = target.get(); body && body->activeInHierarchy()) hit(*body, damage);
    }
    durationActive = true;
    return true;
}

Sequence ContactDamage::durationResume() {
    cooling_ = true;
    // Started by a touch in continuous mode rather than by a hit.
    if (!durationActive) co_await nextFrame();
    do {
        if (durationActive) {
            co_await seconds(kCooldownSeconds);
            durationActive = false;
        }
        // A hit refused now (a dash, the win) is tried again each frame while they touch.
        if (stillTouching() && !hitTouching()) co_await nextFrame();
    } while (stillTouching());
    cooling_ = false;
}
