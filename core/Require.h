#pragma once

// Programmer mistakes (not bad content) stop the game at once with the place they happened.

#include <source_location>
#include <string_view>

[[noreturn]] void failRequirement(std::string_view message, std::source_location where);

inline void require(bool condition, std::string_view message,
                    std::source_location where = std::source_location::current()) {
    if (!condition) failRequirement(message, where);
}
