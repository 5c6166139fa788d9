#include "platform/SteadyFrameClock.h"

#include <algorithm>
#include <thread>

std::int64_t SteadyFrameClock::nextFrameNanos() {
    due_ += period_;
    if (pacing_ == Pacing::Sleep) std::this_thread::sleep_until(due_);
    const auto now = Clock::now();
    // Late by more than a frame: start pacing afresh rather than racing to catch up.
    if (now - due_ > period_) due_ = now;
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_).count();
    last_ = now;
    return std::min<std::int64_t>(elapsed, kLongestFrameNanos);
}
