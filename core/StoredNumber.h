#pragma once

// How a stored value reads as the kind a caller asks for. Another program may have written a
// float where the game keeps an int (300.0 for a coin count) or an int where it keeps a float:
// a whole float within an int's range is that int, and an int is its float.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

#include "core/PreferenceStore.h"

[[nodiscard]] inline std::optional<std::int32_t> storedInt(const PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    const double real = std::get<float>(value);
    if (std::trunc(real) != real || real < std::numeric_limits<std::int32_t>::min() ||
        real > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(real);
}

[[nodiscard]] inline float storedFloat(const PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return *number;
    return static_cast<float>(std::get<std::int32_t>(value));
}
