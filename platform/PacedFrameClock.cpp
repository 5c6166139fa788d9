/*
 * Sleeps until each frame's due time, yet reports the same fixed period however late it wakes.
 */
#include "platform/PacedFrameClock.h"

#include <thread>

std::int64_t PacedFrameClock::nextFrameNanos() {
    due_ += period_;
    std::this_thread::sleep_until(due_);
    // With a 20 ms period, waking 15 ms late keeps the schedule and the next sleep is shorter;
    // waking 25 ms late restarts it from now, which avoids a burst of catch-up frames.
    if (const auto now = Clock::now(); now - due_ > period_) due_ = now;
    return period_.count();
}
