/*
 * Scans each frame for its loudest channel, then scales all its channels by one shared gain, which
 * carries over between frames and calls.
 */
#include "platform/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

MasterLimiter::MasterLimiter(int sampleRate, float ceiling, float releaseSeconds, float makeUp)
    : ceiling_(ceiling * 32767.0f),
      release_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))),
      makeUp_(makeUp) {}

void MasterLimiter::process(std::int16_t* samples, std::size_t frames, int channels) {
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        std::int16_t* at = samples + frame * width;
        float peak = 0.0f;
        for (std::size_t c = 0; c < width; ++c)
            peak = std::max(peak, std::abs(static_cast<float>(at[c])) * makeUp_);
        gain_ += (1.0f - gain_) * release_;
        // Recovery comes first, so this test sees the gain the frame will use. With make-up 2 and
        // ceiling 0.89, a sample of 20000 peaks at 40000, the gain drops to about 0.729 and 29163
        // goes out.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        const float scale = gain_ * makeUp_;
        if (scale == 1.0f) continue;
        for (std::size_t c = 0; c < width; ++c)
            at[c] = static_cast<std::int16_t>(std::lround(static_cast<float>(at[c]) * scale));
    }
}
