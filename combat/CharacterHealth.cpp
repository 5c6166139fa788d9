/*
 * Damage adds up in `damageTaken` and death is derived from it, so testing `dead()` before and
 * after the addition singles out the killing hit.
 */
#include "combat/CharacterHealth.h"

#include <string>

#include "combat/Ragdoll.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

void CharacterHealth::takeDamage(float amount) {
    if (dead() || amount <= 0.0f) return;
    damageTaken += amount;
    if (!dead()) return;
    log().info("character '" + gameObject().path() + "' is dead");
    if (!deadBody) return;
    leaveDeadBody(*deadBody, gameObject(), gameObject().transform().rotation());
}
