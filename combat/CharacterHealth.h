#pragma once

// A character's health. Damage lowers it; at 0 the character is dead: its controller stops and,
// when it has a dead body, the body falls where it stood in its place.

#include <optional>

#include "core/Behaviour.h"
#include "core/Prefab.h"

class CharacterHealth : public Behaviour {
public:
    // From the level's content.
    float maxHealth = 0.0f;
    float damageTaken = 0.0f;
    // The ragdoll left in the character's place when it dies.
    std::optional<Prefab> deadBody;

    void takeDamage(float amount);
    [[nodiscard]] float health() const { return maxHealth - damageTaken; }
    [[nodiscard]] bool dead() const { return health() <= 0.0f; }
};
