#pragma once

// A character's health. Damage lowers it; at 0 the character is dead: its controller stops and,
// when it carries a ragdoll, the figure goes limp.

#include "core/Behaviour.h"

class CharacterHealth : public Behaviour {
public:
    // From the level's content.
    float maxHealth = 0.0f;
    float damageTaken = 0.0f;

    void takeDamage(float amount);
    [[nodiscard]] float health() const { return maxHealth - damageTaken; }
    [[nodiscard]] bool dead() const { return health() <= 0.0f; }
};
