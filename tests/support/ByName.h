#pragma once

// Names each case of a parameterised test after its parameter's `name`, so that test names read
// like the table and stay the same from build to build. Test names may hold only letters, digits
// and underscores: the rest of a readable name ("bad fill", "x-y") is dropped.

#include <cctype>
#include <string>

inline constexpr auto byName = [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return name;
};
