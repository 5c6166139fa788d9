/*
 * Hands back the nanoseconds given at construction on every call, reading no real clock.
 */
#pragma once

#include "core/FrameClock.h"

class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(std::int64_t frameNanos) : frameNanos_(frameNanos) {}
    [[nodiscard]] std::int64_t nextFrameNanos() override { return frameNanos_; }

private:
    std::int64_t frameNanos_;
};
