// What the outcome screens sound like: each screen's jingle as it opens, and the coin counter
// ticking as it counts the reward up.

#include <algorithm>

#include "saved_state/PreferenceKeys.h"
#include "tests/doubles/AudioEvents.h"
#include "tests/shipped/PlayPhaseFixture.h"

class OutcomeSoundsTest : public PlayPhaseFixture {
protected:
    OutcomeSoundsTest() {
        enterLevel(0, 0);
        startPlay();
    }
    std::vector<std::string> jingles() {
        return audioEvents(audio, "_SoundManager/levelFail_CompleteSource");
    }
};

TEST_F(OutcomeSoundsTest, EachScreenPlaysItsJingleAsItOpens) {
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "failed");
        const std::size_t before = jingles().size();
        controller().levelFail_CompleteStatusEvent(complete);
        runSeconds(1.9);
        EXPECT_EQ(jingles().size(), before) << "not before the screen";
        runSeconds(0.15);
        ASSERT_TRUE(shown(complete ? "completeScreen" : "failedScreen"));
        ASSERT_EQ(jingles().size(), before + 1);
        EXPECT_THAT(jingles().back(),
                    ::testing::StartsWith(complete ? "play level_complete" : "play level_failed"));
        enterLevel(0, 0);
        startPlay();
    }
}

TEST_F(OutcomeSoundsTest, TheCoinCounterTicksWhileItCounts) {
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, 500);
    controller().levelFail_CompleteStatusEvent(true);
    runSeconds(2.05);
    runSeconds(3.0);
    const std::vector<std::string> sounds = audioEvents(audio, "aud");
    const auto ticks = std::ranges::count(sounds, "oneshot coin_tick");
    // 500 coins and the level's reward, counted 25 at a time from 0, a tick every four steps.
    EXPECT_GE(ticks, 6);
    EXPECT_LE(ticks, 7);
}
