#pragma once

// What the level's characters carry beside their figure: the player character's controller,
// health, contact handler and animation states; the target's body, fall and contact damage.

#include "scenes/CombatContent.h"

class GameObject;

void equipPlayer(GameObject& figure, const CombatContent& content);
void equipTarget(GameObject& figure, const CombatContent& content);
// A contact-damage component as `content` configures it.
void addContactDamage(GameObject& object, const ContactDamageContent& content);
