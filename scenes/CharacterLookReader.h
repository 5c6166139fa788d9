#pragma once

// A character's look as a content file gives it (the "look" of a character, a target or the
// guard): its build, hair, hat, outfit and colours, each field optional over a plain look in
// the character's suit colour.

#include <nlohmann/json_fwd.hpp>

#include "core/CharacterLook.h"
#include "core/ContentValue.h"

// Reads `value` (an object); a bad field fails the look with the field's name.
[[nodiscard]] CharacterLook readCharacterLook(const ContentValue<nlohmann::json>& value,
                                              Colour suit);
// The colour [red, green, blue] of `value`.
[[nodiscard]] Colour readColour(const ContentValue<nlohmann::json>& value);
