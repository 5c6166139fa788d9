/*
 * Renders the game's synthesised clips and measures each against a table of expected lengths and
 * common limits for loudness, bandwidth and peak. A second test looks at the ends of the clips
 * that loop. Both look clips up in one shared list, so the synthesis runs once, on first use.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/audio/GameClipSamples.h"
#include "services/GameClips.h"
#include "tests/platform/audio/AudioSpectrum.h"

class GameClipsTest : public ::testing::Test {
protected:
    // Synthesised once for the whole suite.
    static const std::vector<GameClips::Synthesized>& all() {
        static const std::vector<GameClips::Synthesized> clips = GameClips::synthesizeAll();
        return clips;
    }

    // Looks the clip up by equality. The reference points into the static list, so it stays valid
    // for the whole run.
    static const Pcm& pcm(const AudioClip& clip) {
        const auto found = std::ranges::find(all(), clip, &GameClips::Synthesized::clip);
        EXPECT_NE(found, all().end()) << clip.name;
        return found->pcm;
    }
};

TEST_F(GameClipsTest, EveryClipHasItsLengthIsAudibleStaysInTheAudibleBandAndDoesNotClip) {
    struct Case {
        const AudioClip& clip;
        double seconds;
    };
    const Case cases[] = {
        {GameClips::MenuMusic, 4.0},     {GameClips::GameplayMusic, 4.0},
        {GameClips::ButtonClick, 0.06},  {GameClips::LevelFailed, 1.6},
        {GameClips::LevelComplete, 1.4}, {GameClips::TypewriterKey, 0.05},
        {GameClips::CoinTick, 0.08},     {GameClips::Purchase, 0.8},
        {GameClips::FootstepWalk, 0.12}, {GameClips::FootstepRun, 0.1},
        {GameClips::Roll, 0.5},          {GameClips::BoxScrape, 0.6},
        {GameClips::GunShot, 0.6},       {GameClips::BulletWhiz, 0.35},
        {GameClips::BulletHitBox, 0.3},  {GameClips::BulletHitBody, 0.35},
        {GameClips::Death, 0.9},         {GameClips::ShotRumble, 0.9},
        {GameClips::PlayerHit, 0.45},    {GameClips::BloodSplatter, 0.5},
        {GameClips::BulletSparks, 0.5},
    };
    // Together with the count of unique names below, this makes a newly synthesised clip fail the
    // test until it gets a row in the table.
    EXPECT_EQ(all().size(), std::size(cases)) << "every clip is checked here";
    std::set<std::string> names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.name);
        names.insert(c.clip.name);
        const Pcm& sound = pcm(c.clip);
        // Within a millisecond, which leaves room for rounding to whole samples.
        EXPECT_NEAR(sound.seconds(), c.seconds, 1e-3);
        EXPECT_GT(rmsOf(sound.samples), 0.05);
        // Nothing above 18 kHz: no partial past the band, no folded-back alias.
        EXPECT_LT(energyAbove(sound.samples, sound.sampleRate, 18000.0), 1e-6);
        const auto [low, high] = std::ranges::minmax(sound.samples);
        // Strict on both sides: a sample at full scale already counts as clipping.
        EXPECT_GT(low, -32767);
        EXPECT_LT(high, 32767);
    }
    EXPECT_EQ(names.size(), std::size(cases)) << "names are unique";
}

TEST_F(GameClipsTest, LoopsRepeatWithoutAClickAtTheSeam) {
    for (const AudioClip& clip :
         {GameClips::MenuMusic, GameClips::GameplayMusic, GameClips::BoxScrape}) {
        SCOPED_TRACE(clip.name);
        const std::vector<std::int16_t>& samples = pcm(clip).samples;
        // The jump from the last sample back to the first is no bigger than a quiet step.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 200);
        // The seam could be smooth at a high level too, so the end must also lie near zero. 200 is
        // about 0.6% of full scale.
        EXPECT_LT(std::abs(samples.back()), 200);
    }
}
