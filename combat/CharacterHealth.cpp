#include "combat/CharacterHealth.h"

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

void CharacterHealth::takeDamage(float amount) {
    if (dead() || amount <= 0.0f) return;
    damageTaken += amount;
    if (!dead()) return;
    log().info("character '" + gameObject().path() + "' is dead");
    if (!deadBody) return;
    const Transform::Pose pose = gameObject().transform().pose();
    engine().instantiate(*deadBody, pose.position, pose.rotation);
    gameObject().setActive(false);
}
