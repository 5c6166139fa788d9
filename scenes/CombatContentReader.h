#pragma once

#include <nlohmann/json.hpp>

#include "core/ContentValue.h"
#include "scenes/CombatContent.h"

// The "combat" part of the worlds file; a missing or bad field throws the ContentError that
// names it.
[[nodiscard]] CombatContent readCombatContent(const ContentValue<nlohmann::json>& value);
