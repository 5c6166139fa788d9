#pragma once

// Script input as the run prints it back (in an error line, or a name a command answers about):
// control characters and bytes that are not UTF-8 become \xNN, so nothing typed into a script
// steers the terminal, and input past kLongestEcho bytes is cut with a note of how much was.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kLongestEcho = 300;

[[nodiscard]] std::string echoed(std::string_view input);
