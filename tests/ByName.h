#pragma once

// Names each case of a parameterised test after its parameter's `name`, so that test names read
// like the table and stay the same from build to build.

#include <string>

inline constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };
