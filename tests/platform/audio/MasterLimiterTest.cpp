/*
 * Feeds sine waves through the limiter and looks at the samples and the gain it leaves behind. The
 * buffers are changed in place, and one limiter keeps its gain from one call to the next.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/MasterLimiter.h"
#include "tests/platform/audio/AudioSpectrum.h"

namespace {

// Stereo frames of a 200 Hz sine at `level` of full scale.
std::vector<std::int16_t> sine(double level, std::size_t frames) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        const double value =
            level * 32767.0 * std::sin(2.0 * std::numbers::pi * 200.0 * i / 44100.0);
        // Pushed twice, for left and right, so the vector holds two samples a frame. That is why
        // the tests pass size() / 2 as the frame count.
        samples.push_back(static_cast<std::int16_t>(std::lround(value)));
        samples.push_back(static_cast<std::int16_t>(std::lround(value)));
    }
    return samples;
}

}  // namespace

TEST(MasterLimiterTest, QuietMixesPassUntouchedAndLoudOnesStayUnderTheCeiling) {
    MasterLimiter limiter(44100, 0.89f);
    std::vector<std::int16_t> quiet = sine(0.5, 4410);
    const std::vector<std::int16_t> original = quiet;
    limiter.process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_EQ(quiet, original);

    std::vector<std::int16_t> loud = sine(1.0, 4410);
    limiter.process(loud.data(), loud.size() / 2, 2);
    // 0.89 * 32767 is 29162.63, so the peak may reach 29163.
    EXPECT_LE(peakOf(loud), static_cast<int>(0.89 * 32767) + 1);
    EXPECT_GT(peakOf(loud), static_cast<int>(0.85 * 32767)) << "limited, not muted";
}

TEST(MasterLimiterTest, TheGainRecoversAfterALoudMoment) {
    MasterLimiter limiter(44100, 0.89f, 0.05f);
    std::vector<std::int16_t> burst = sine(1.0, 441);
    limiter.process(burst.data(), burst.size() / 2, 2);
    EXPECT_LT(limiter.gain(), 0.95f);
    // A full second, quiet enough to need no limiting, so the gain can climb back.
    std::vector<std::int16_t> after = sine(0.3, 44100);
    limiter.process(after.data(), after.size() / 2, 2);
    EXPECT_GT(limiter.gain(), 0.999f);
}
