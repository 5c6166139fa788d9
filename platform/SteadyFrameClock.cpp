#include "platform/SteadyFrameClock.h"

#include <algorithm>

std::int64_t SteadyFrameClock::nextFrameNanos() {
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_).count();
    last_ = now;
    return std::min<std::int64_t>(elapsed, kLongestFrameNanos);
}
