#pragma once

// How preference values are written and read as text: integers plainly, floats always with a
// decimal point, so "1.0" and "1" stay different kinds.

#include <optional>
#include <string>
#include <string_view>

#include "core/PreferenceStore.h"

[[nodiscard]] std::string formatPreference(const PreferenceStore::Value& value);
// A value with a '.' is a float, otherwise an int; nothing when it is neither.
[[nodiscard]] std::optional<PreferenceStore::Value> parsePreference(std::string_view text);
