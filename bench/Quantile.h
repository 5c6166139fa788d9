#pragma once

// The value that a share of the measured values are no greater than.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// By the nearest rank below: `share` 0 is the smallest value, 1 the largest, 0.5 the lower
// median. 0 for no values.
inline double quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    const auto rank = static_cast<std::ptrdiff_t>(
        std::floor(std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + rank, values.end());
    return values[static_cast<std::size_t>(rank)];
}
