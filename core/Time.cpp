/*
 * Moves the clock on by one frame, keeping real and scaled totals side by side.
 */
#include "core/Time.h"

#include <cmath>

namespace {
// Weight of the newest frame in the smoothed frame duration.
constexpr double kSmoothing = 0.2;
}  // namespace

void Time::advance(std::int64_t unscaledNanos) {
    // A negative duration counts as 0, so neither total ever runs backwards.
    unscaledDeltaNanos_ = unscaledNanos < 0 ? 0 : unscaledNanos;
    scaledDeltaNanos_ = std::llround(static_cast<double>(unscaledDeltaNanos_) * timeScale_);
    unscaledNanos_ += unscaledDeltaNanos_;
    scaledNanos_ += scaledDeltaNanos_;
    const double delta = toSecondsPrecise(scaledDeltaNanos_);
    // The first frame seeds the average; after that, a 20 ms frame moves 10 ms to 12 ms.
    smoothDelta_ = frameCount_ == 0 ? delta : smoothDelta_ + kSmoothing * (delta - smoothDelta_);
    ++frameCount_;
}
