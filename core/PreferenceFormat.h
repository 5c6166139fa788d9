#pragma once

// How preference values are written and read as text: integers plainly, floats always with a
// decimal point, so "1.0" and "1" stay different kinds.

#include <optional>
#include <string>
#include <string_view>

#include "core/PreferenceStore.h"

[[nodiscard]] std::string formatPreference(const PreferenceStore::Value& value);
// A key as it is, or, when it is empty or holds '=', '"', '\\' or a control character (so that
// `key=value` lines could be misread), in double quotes with C escapes: "a=b\n".
[[nodiscard]] std::string formatPreferenceKey(std::string_view key);
// A value with a '.' is a float, otherwise an int; nothing when it is neither.
[[nodiscard]] std::optional<PreferenceStore::Value> parsePreference(std::string_view text);
