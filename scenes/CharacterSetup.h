#pragma once

// What the level's characters carry beside their figure: the player character's controller,
// health, contact handler and animation states; the target's body, fall and contact damage.

#include "core/ui/Colour.h"
#include "scenes/CombatContent.h"
#include "scenes/WorldsContent.h"

class GameObject;
class Visual;

// The figure's look: a Visual of its character, as tall as its build, in its suit's colour.
Visual& addCharacterVisual(GameObject& figure, const FigureContent& character);
// `character`: for the dead body it leaves when it dies.
void equipPlayer(GameObject& figure, const CombatContent& content, const FigureContent& character);
void equipTarget(GameObject& figure, const CombatContent& content);
// A contact-damage component as `content` configures it.
void addContactDamage(GameObject& object, const ContactDamageContent& content);
