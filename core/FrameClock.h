#pragma once

// Tells the engine how much real time the coming frame covers. Desktop measures the wall clock;
// headless runs and tests use a fixed duration so every run repeats exactly.

#include <cstdint>

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Real (unscaled) duration of the next frame, in nanoseconds.
    [[nodiscard]] virtual std::int64_t nextFrameNanos() = 0;
};
