#pragma once

// Fixed frames at the pace of real time: each frame covers exactly its fixed length of game time
// and waits for its turn on the wall clock (a frame late by more than a frame starts the pacing
// afresh), so a scripted run repeats exactly and what a sound device plays keeps time with it.

#include <chrono>
#include <cstdint>

#include "core/FrameClock.h"

class PacedFrameClock final : public FrameClock {
public:
    explicit PacedFrameClock(std::int64_t frameNanos) : period_(frameNanos) {}

    [[nodiscard]] std::int64_t nextFrameNanos() override;

private:
    using Clock = std::chrono::steady_clock;

    std::chrono::nanoseconds period_;
    Clock::time_point due_ = Clock::now();
};
