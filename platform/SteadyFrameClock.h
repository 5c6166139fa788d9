#pragma once

// The desktop clock: each frame covers the real time since the previous one, capped so that a
// stall (a debugger, a dragged window) does not turn into a burst of catch-up physics.

#include <chrono>

#include "core/FrameClock.h"

class SteadyFrameClock final : public FrameClock {
public:
    [[nodiscard]] std::int64_t nextFrameNanos() override;

private:
    static constexpr std::int64_t kLongestFrameNanos = 250'000'000;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};
