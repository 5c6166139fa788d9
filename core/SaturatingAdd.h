#pragma once

// Adds two ints, stopping at the ends of the int range instead of overflowing: stored numbers
// (coins, levels) come from a file anyone can edit, and may already sit at a limit.

#include <limits>

[[nodiscard]] constexpr int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
