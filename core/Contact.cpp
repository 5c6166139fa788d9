/*
 * Asks the other object at each call, so answers are current, not remembered.
 */
#include "core/Contact.h"

#include "core/GameObject.h"
#include "core/Rigidbody.h"

const std::string& Contact::tag() const { return other_->tag(); }

Transform& Contact::transform() const { return other_->transform(); }

Rigidbody* Contact::rigidbody() const { return other_->get<Rigidbody>(); }
