#pragma once

// Deals damage to the bodies it touches whose tag is listed: on a collision, on an overlap with a
// trigger (its own or theirs), or both. One hit starts a 10-second cooldown during which the
// component deals none, to any body. In continuous mode a contact's beginning deals nothing: the
// bodies touching are hit from the next frame on, and again each time a cooldown ends while they
// still touch. On the target character (`itspresident`) it spares the player while the player
// dashes into it, and no component deals damage once the finishing sequence has passed its first
// second. A component added by code starts with no tags and both kinds of contact off, so it
// deals nothing until configured.

#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class ContactDamage : public Behaviour {
public:
    std::vector<std::string> tags;
    bool useCollisions = false;
    bool useTriggers = false;
    bool continuousDamage = false;
    float damage = 0.0f;
    bool durationActive = false;
    bool itspresident = false;

    void onCollisionEnter(const Contact& contact) override;
    void onCollisionExit(GameObject& other) override;
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(GameObject& other) override;
    // The object's body left the world, and with it every touch, unreported.
    void onDisable() override {
        touching_.clear();
        cooling_ = false;
    }
    Sequence durationResume();

private:
    [[nodiscard]] bool lists(const std::string& tag) const;
    [[nodiscard]] bool mayHit() const;
    void begin(GameObject& other);
    void part(const GameObject& other);
    // In continuous mode, whether listed bodies still touch (forgetting those gone).
    bool stillTouching();
    // Hits the listed bodies still touching, unless a hit is refused now; says whether it hit.
    bool hitTouching();

    // Listed bodies touching now, kept in continuous mode only.
    std::vector<Ref<GameObject>> touching_;
    // The cooldown sequence is running; a second one would hit twice per cooldown.
    bool cooling_ = false;
};
