/*
 * Reaches the engine through the owner, which must be set first.
 */
#include "core/Component.h"

#include "core/GameObject.h"

Engine& Component::engine() const { return owner_->engine(); }
