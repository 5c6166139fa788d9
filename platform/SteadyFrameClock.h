#pragma once

// The desktop clock: frames are paced to real time, one every `periodNanos`, and each covers the
// real time since the previous one, capped so that a stall (a debugger, a dragged window) does
// not turn into a burst of catch-up physics.

#include <chrono>
#include <cstdint>

#include "core/FrameClock.h"

class SteadyFrameClock final : public FrameClock {
public:
    explicit SteadyFrameClock(std::int64_t periodNanos) : period_(periodNanos) {}

    // Waits for the frame's turn, then tells how long it has been since the last one.
    [[nodiscard]] std::int64_t nextFrameNanos() override;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::int64_t kLongestFrameNanos = 250'000'000;

    std::chrono::nanoseconds period_;
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};
