#pragma once

#include <nlohmann/json.hpp>

#include "core/ContentFields.h"
#include "scenes/CombatContent.h"

// The "combat" part of the worlds file, field by field: a missing, bad or out-of-range field
// keeps its built-in value, with the line naming it.
[[nodiscard]] CombatContent readCombatContent(const ContentFields<nlohmann::json>& combat);
