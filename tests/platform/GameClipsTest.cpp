/*
 * Synthesises the game's clips once and measures the raw samples instead of listening to them. A
 * lookup by clip gives each test the shared samples, which are checked for length, loudness and
 * headroom, and for music also for how well the end meets the start.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "core/GameClips.h"
#include "platform/audio/GameClipSamples.h"

namespace {

// Root mean square on a scale where 1.0 is full 16-bit amplitude. Empty input gives 0/0, a NaN,
// which fails the loudness comparison.
double rms(const std::vector<std::int16_t>& samples) {
    double sum = 0.0;
    for (std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(samples.size())) / 32767.0;
}

}  // namespace

class GameClipsTest : public ::testing::Test {
protected:
    // Synthesised once for the whole suite.
    static const std::vector<GameClips::Synthesized>& all() {
        // Filled on the first call and kept until the process ends, so references handed out by
        // pcm stay valid across tests.
        static const std::vector<GameClips::Synthesized> clips = GameClips::synthesizeAll();
        return clips;
    }

    static const Pcm& pcm(const AudioClip& clip) {
        const auto found = std::ranges::find(all(), clip, &GameClips::Synthesized::clip);
        EXPECT_NE(found, all().end()) << clip.name;
        return found->pcm;
    }
};

TEST_F(GameClipsTest, EveryClipHasItsLengthIsAudibleAndDoesNotClip) {
    struct Case {
        const AudioClip& clip;
        double seconds;
    };
    const Case cases[] = {
        {GameClips::MenuMusic, 4.0},     {GameClips::GameplayMusic, 4.0},
        {GameClips::ButtonClick, 0.06},  {GameClips::LevelFailed, 1.6},
        {GameClips::LevelComplete, 1.4}, {GameClips::TypewriterKey, 0.05},
        {GameClips::GunShot, 0.6},       {GameClips::Death, 0.9},
    };
    // Ties the table to the synthesised list: a clip added there fails here until it gets a row.
    EXPECT_EQ(all().size(), std::size(cases)) << "every clip is checked here";
    std::set<std::string> names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.name);
        names.insert(c.clip.name);
        const Pcm& sound = pcm(c.clip);
        EXPECT_NEAR(sound.seconds(), c.seconds, 1e-3);
        // 0.02 of full scale is an RMS of about 655 sample units.
        EXPECT_GT(rms(sound.samples), 0.02);
        // The bounds are strict, so even one sample at the limit counts as clipping.
        const auto [low, high] = std::ranges::minmax(sound.samples);
        EXPECT_GT(low, -32767);
        EXPECT_LT(high, 32767);
    }
    EXPECT_EQ(names.size(), std::size(cases)) << "names are unique";
}

TEST_F(GameClipsTest, MusicLoopsWithoutAClickAtTheSeam) {
    for (const AudioClip& clip : {GameClips::MenuMusic, GameClips::GameplayMusic}) {
        SCOPED_TRACE(clip.name);
        const std::vector<std::int16_t>& samples = pcm(clip).samples;
        // The jump from the last sample back to the first is no bigger than a quiet step.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 200);
        // Without this, both ends could match each other far from zero. Together the two checks
        // also keep the first sample below 400 in size, since it lies within 200 of a last sample
        // that is itself under 200.
        EXPECT_LT(std::abs(samples.back()), 200);
    }
}
