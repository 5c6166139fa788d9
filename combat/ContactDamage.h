#pragma once

// Deals damage to the bodies it touches whose tag is listed. One hit starts a 10-second cooldown
// during which the component deals none, to any body. On the target character (`itspresident`)
// it spares the player while the player dashes into it, and no component deals damage once the
// finishing sequence has passed its first second. A component added by code starts with no tags
// and collisions off, so it deals nothing until configured.

#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Sequence.h"

class ContactDamage : public Behaviour {
public:
    std::vector<std::string> tags;
    // Collision contacts deal the damage.
    bool useCollisions = false;
    // The mode that deals damage over time while touching: contacts deal none in it (no level
    // of the game uses it, and over-time damage is not built).
    bool continuousDamage = false;
    float damage = 0.0f;
    bool durationActive = false;
    bool itspresident = false;

    void onCollisionEnter(const Contact& contact) override;
    Sequence durationResume();

private:
    [[nodiscard]] bool lists(const std::string& tag) const;
};
