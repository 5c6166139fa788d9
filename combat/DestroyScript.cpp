/*
 * Removes the `ContactDamage` component from a box that collides with this object; a box without
 * one is left alone.
 */
#include "combat/DestroyScript.h"

#include "combat/ContactDamage.h"
#include "core/Contact.h"
#include "core/Engine.h"
#include "core/GameObject.h"

void DestroyScript::onCollisionEnter(const Contact& contact) {
    if (!contact.gameObject().compareTag("box")) return;
    if (auto* damage = contact.gameObject().get<ContactDamage>()) engine().destroy(*damage);
}
