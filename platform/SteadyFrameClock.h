#pragma once

// The desktop clock: each frame covers the real time since the previous one, capped so that a
// stall (a debugger, a dragged window) does not turn into a burst of catch-up physics. Frames
// are paced to one every `periodNanos` by sleeping, unless the display paces them already (a
// window whose buffer swaps wait for vsync): sleeping as well would miss display refreshes.

#include <chrono>
#include <cstdint>

#include "core/FrameClock.h"

class SteadyFrameClock final : public FrameClock {
public:
    enum class Pacing { Sleep, Display };

    explicit SteadyFrameClock(std::int64_t periodNanos, Pacing pacing = Pacing::Sleep)
        : period_(periodNanos), pacing_(pacing) {}

    // Waits for the frame's turn, then tells how long it has been since the last one.
    [[nodiscard]] std::int64_t nextFrameNanos() override;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::int64_t kLongestFrameNanos = 250'000'000;

    std::chrono::nanoseconds period_;
    Pacing pacing_;
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};
