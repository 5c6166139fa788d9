/*
 * Checks what follows once a level is asked to end. One call, levelFail_CompleteStatusEvent, marks
 * the attempt as ended at once; two seconds of game time later the screen opens and the effects
 * can be read: coins, unlock keys, the usage event, the level-end interstitial and the coin
 * counter. endAndWait covers both steps, so a case can set stored values, end the attempt and
 * compare. Coins and unlock keys carry over a restart, while the controller starts afresh.
 */
#include <limits>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/SceneManager.h"
#include "saved_state/StoreScriptHandler.h"
#include "saved_state/WorldTable.h"
#include "tests/shipped/PlayPhaseFixture.h"
#include "tests/support/ByName.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class OutcomeTest : public PlayPhaseFixture {
protected:
    StoreScriptHandler& bank() { return *StoreScriptHandler::storeScript(*engine); }

    // Keeps only the events under this name, in order, so a list of exactly one proves the ending
    // was recorded once, whatever else was logged.
    std::vector<MemoryAnalytics::Event> levelStatusEvents() const {
        std::vector<MemoryAnalytics::Event> found;
        for (const auto& event : analytics.events()) {
            if (event.name == "Level Status") found.push_back(event);
        }
        return found;
    }

    // Ends the attempt and runs until its screen is up.
    void endAndWait(bool complete) {
        controller().levelFail_CompleteStatusEvent(complete);
        // Just past the two-second wait. It counts on a time scale of 1; a slower scale would need
        // longer.
        runSeconds(2.05);
    }

    void setAllUnlockKeys(int value) {
        for (const World& world : kWorlds) prefs.setInt(world.unlockKey, value);
    }
    std::vector<int> unlockKeys() {
        std::vector<int> values;
        for (const World& world : kWorlds) values.push_back(prefs.getInt(world.unlockKey));
        return values;
    }
};

// ---------------------------------------------------------------------------------------------
// The outcome screen: two seconds of game time after the request, whatever the time scale.

struct Ending {
    const char* name;
    bool complete;
    // Game seconds per real second; at 0.4 the two-second wait takes 2.0 / 0.4 = 5 s of
    // runSeconds.
    float timeScale;
    const char* screen;
    const char* otherScreen;
    std::vector<std::string> controls;
};

class OutcomeScreenTest : public OutcomeTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(OutcomeScreenTest, OpensAfterTwoSecondsOfGameTimeInPlaceOfTheControls) {
    const Ending& ending = GetParam();
    enterLevel(0, 0);
    startPlay();
    ASSERT_TRUE(shown("buttons"));
    engine->time().setTimeScale(ending.timeScale);

    controller().levelFail_CompleteStatusEvent(ending.complete);
    EXPECT_TRUE(controller().performed)
        << "set before any wait, so a caller in the same frame sees it";
    // Checked 0.05 s before and after the opening: 1.95 and 2.05 s at normal speed, 4.95 and 5.05
    // s at 0.4. The controls have to stay up until the screen takes their place.
    runSeconds(2.0 / ending.timeScale - 0.05);
    EXPECT_FALSE(shown(ending.screen));
    EXPECT_TRUE(shown("buttons"));
    EXPECT_TRUE(shown("buttons1"));

    runSeconds(0.1);
    EXPECT_TRUE(shown(ending.screen));
    EXPECT_FALSE(shown(ending.otherScreen));
    EXPECT_FALSE(shown("buttons"));
    EXPECT_FALSE(shown("buttons1"));
    for (const std::string& control : ending.controls) {
        EXPECT_TRUE(shown(std::string(ending.screen) + "/" + control)) << control;
    }
    EXPECT_EQ(find("failedScreen/next"), nullptr) << "a failed level offers no way forward";
}

INSTANTIATE_TEST_SUITE_P(
    OutcomeEndings, OutcomeScreenTest,
    ::testing::Values(
        Ending{"Complete",
               true,
               1.0f,
               "completeScreen",
               "failedScreen",
               {"next", "restartGame", "home"}},
        Ending{"Failed", false, 1.0f, "failedScreen", "completeScreen", {"restartGame", "home"}},
        Ending{"CompleteInSlowMotion",
               true,
               0.4f,
               "completeScreen",
               "failedScreen",
               {"next", "restartGame", "home"}}),
    byName);

// ---------------------------------------------------------------------------------------------
// Unlocks: only completing the highest open level opens the next one of the current world.

struct Unlock {
    const char* name;
    int sceneWorld;
    // Written to the preferences after the level is entered, so it can differ from the scene's
    // world; the ending goes by this one.
    int storedWorld;
    bool complete;
    int unlocked;  // every world's key before the ending
    int level;
    // One key per world, in the order of kWorlds.
    std::vector<int> keysAfter;
};

class OutcomeUnlockTest : public OutcomeTest, public ::testing::WithParamInterface<Unlock> {};

TEST_P(OutcomeUnlockTest, WritesOnlyTheCurrentWorldsKey) {
    const Unlock& c = GetParam();
    // Every key starts at the same value, so a write to a wrong world's key would show. With all
    // at 1, completing level 1 of world 3 must give 1, 1, 1, 2, 1, 1, 1.
    setAllUnlockKeys(c.unlocked);
    enterLevel(c.sceneWorld, c.level);
    prefs.setInt(PreferenceKeys::SelectedWorld, c.storedWorld);
    endAndWait(c.complete);
    // Without this check the rows that expect no change would also pass if the ending had not run.
    ASSERT_TRUE(shown(c.complete ? "completeScreen" : "failedScreen"));
    EXPECT_EQ(unlockKeys(), c.keysAfter);
}

// A key holds the highest open level. Completing level 0 with key 0 raises it to 1; with key 1 it
// is a replay and the key stays; the last level, 2, has nothing left to open. Indices 7 and -1 lie
// outside the seven worlds and write nothing.
INSTANTIATE_TEST_SUITE_P(
    OutcomeUnlocks, OutcomeUnlockTest,
    ::testing::Values(
        Unlock{"HighestOpenLevelOpensTheNext", 0, 0, true, 0, 0, {1, 0, 0, 0, 0, 0, 0}},
        Unlock{"AnotherWorldsKey", 3, 3, true, 1, 1, {1, 1, 1, 2, 1, 1, 1}},
        Unlock{"ReplayingAnEarlierLevel", 0, 0, true, 1, 0, {1, 1, 1, 1, 1, 1, 1}},
        Unlock{"TheLastLevelOpensNothing", 6, 6, true, 2, 2, {2, 2, 2, 2, 2, 2, 2}},
        Unlock{"WorldIndexPastTheTable", 0, 7, true, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
        Unlock{"NegativeWorldIndex", 0, -1, true, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
        Unlock{"FailureOpensNothing", 0, 0, false, 0, 0, {0, 0, 0, 0, 0, 0, 0}}),
    byName);

// ---------------------------------------------------------------------------------------------
// What an ending records: coins, the usage event, the level-end interstitial.

struct Record {
    const char* name;
    bool complete;
    int level;
    int coinsPaid;
    const char* discription;
};

class OutcomeRecordTest : public OutcomeTest, public ::testing::WithParamInterface<Record> {};

TEST_P(OutcomeRecordTest, OneEventOneInterstitialAndTheLevelsReward) {
    const Record& c = GetParam();
    enterLevel(0, c.level);
    bank().setTotalEarnedCoins(40);
    endAndWait(c.complete);

    EXPECT_EQ(bank().getTotalEarnedCoins(), 40 + c.coinsPaid);
    if (c.complete) {
        EXPECT_EQ(text("rewardText"), "+" + std::to_string(c.coinsPaid));
    }
    EXPECT_THAT(levelStatusEvents(),
                ElementsAre(MemoryAnalytics::Event{"Level Status", c.discription, c.level + 1}));
    EXPECT_EQ(levelEndAdsRequested(), 1);
    EXPECT_TRUE(controller().displayAdOnce);

    // Asks again in the same attempt, with displayAdOnce already set; the count must stay at one.
    controller().showAds();
    runSeconds(1.0);
    EXPECT_EQ(levelEndAdsRequested(), 1) << "one level-end interstitial per attempt";
    EXPECT_EQ(levelStatusEvents().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    OutcomeRecords, OutcomeRecordTest,
    ::testing::Values(Record{"CompleteFirstLevel", true, 0, 25, "User Completed Level No.: "},
                      Record{"CompleteLastLevel", true, 2, 100, "User Completed Level No.: "},
                      Record{"Failed", false, 1, 0, "User Failed Level No.: "}),
    byName);

TEST_F(OutcomeTest, EveryCompletionPaysAndEveryRestartMayRequestOneMoreInterstitial) {
    enterLevel(0, 0);
    bank().setTotalEarnedCoins(0);
    endAndWait(true);
    EXPECT_EQ(bank().getTotalEarnedCoins(), 25);
    EXPECT_EQ(prefs.getInt(kWorlds[0].unlockKey), 1);
    EXPECT_EQ(levelEndAdsRequested(), 1);

    press("completeScreen/restartGame");
    frames(2);
    // The restart gives a fresh controller, so the guard that lets only the first ending count is
    // open again.
    EXPECT_FALSE(controller().performed);
    endAndWait(true);
    EXPECT_EQ(bank().getTotalEarnedCoins(), 50) << "a replay pays again";
    // The replayed level 0 is now below the open level 1, so the key stays.
    EXPECT_EQ(prefs.getInt(kWorlds[0].unlockKey), 1);
    EXPECT_EQ(levelEndAdsRequested(), 2);
    EXPECT_EQ(levelStatusEvents().size(), 2u);
}

// Stored numbers anyone can edit, already at the top of the int range: the balance stays there
// and the level number of the event too, instead of overflowing.
TEST_F(OutcomeTest, NumbersAtTheTopOfTheIntRangeStayThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    enterLevel(0, 0);
    // Adding the level's 25 to the maximum less 10 would pass the int range by 15; the balance
    // stops at the maximum.
    bank().setTotalEarnedCoins(kMost - 10);
    endAndWait(true);
    EXPECT_EQ(bank().getTotalEarnedCoins(), kMost);

    press("completeScreen/restartGame");
    frames(2);
    // The event reports the level plus one, which does not fit above the maximum, so it must
    // report the maximum itself.
    controller().selectedLevel = kMost;
    endAndWait(false);
    EXPECT_EQ(levelStatusEvents().back().value, kMost);
}

// ---------------------------------------------------------------------------------------------
// The coin counter on the complete screen counts up to the new balance, one value per frame.

struct Counting {
    const char* name;
    int balanceBefore;
    int reward;
    // Values in the order they appear, each held value listed once.
    std::vector<std::string> shownValues;
};

class OutcomeCoinCounterTest : public OutcomeTest,
                               public ::testing::WithParamInterface<Counting> {};

TEST_P(OutcomeCoinCounterTest, CountsInStepsOf25AndEndsOnTheBalance) {
    const Counting& c = GetParam();
    enterLevel(0, 0);
    bank().rewardPerLevels[0] = c.reward;
    bank().setTotalEarnedCoins(c.balanceBefore);
    // A placeholder the counter must overwrite: the leading 0 in the list is then its own first
    // value.
    controller().totalCoinsEarned->text = "?";
    controller().levelFail_CompleteStatusEvent(true);
    runSeconds(1.9);
    // Single frames from here, because the counter moves on one value a frame and a longer run
    // past the opening would miss the first ones.
    for (int i = 0; i < 20 && !shown("completeScreen"); ++i) frames(1);
    ASSERT_TRUE(shown("completeScreen"));

    std::vector<std::string> seen;
    // Thirty frames outlast the longest list, five values. Repeats are dropped, so a held value
    // counts once. A balance that is no multiple of 25 ends on a shorter step: 0, 25, 30.
    for (int i = 0; i < 30; ++i) {
        const std::string now = text("totalCoinsEarned");
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        frames(1);
    }
    EXPECT_THAT(seen, ElementsAreArray(c.shownValues));
    EXPECT_EQ(controller().totalCoins, c.balanceBefore + c.reward);
}

INSTANTIATE_TEST_SUITE_P(
    OutcomeBalances, OutcomeCoinCounterTest,
    ::testing::Values(Counting{"Balance100", 75, 25, {"0", "25", "50", "75", "100"}},
                      Counting{"Balance10", 0, 10, {"0", "10"}}, Counting{"Balance0", 0, 0, {"0"}},
                      Counting{"Balance30", 30, 0, {"0", "25", "30"}}),
    byName);

// ---------------------------------------------------------------------------------------------
// `next`: the following level of the same world, or the menu after the last one.

struct Next {
    const char* name;
    int level;
    // Scene index: 0 is the menu, and world 3 is played in scene 4.
    int scene;
    int selectedLevelAfter;
};

class OutcomeNextTest : public OutcomeTest, public ::testing::WithParamInterface<Next> {};

TEST_P(OutcomeNextTest, LoadsTheFollowingLevelOrTheMenu) {
    const Next& c = GetParam();
    const bool toMenu = c.scene == 0;
    enterLevel(3, c.level);
    endAndWait(true);
    // Set away from 1 so that the reset, checked before any further frame, can be seen.
    engine->time().setTimeScale(0.4f);
    press("completeScreen/next");
    EXPECT_EQ(shown("loadingScreen"), toMenu) << "only the way home shows the loading overlay";
    EXPECT_EQ(engine->time().timeScale(), 1.0f);
    frames(2);

    EXPECT_EQ(engine->scenes().activeSceneIndex(), c.scene);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedLevel), c.selectedLevelAfter);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedWorld), 3);
    EXPECT_EQ(GameplayScript_Handler::gsh(*engine).alive(), !toMenu);
    // In the menu no controller is alive, so it may be asked only on the way to another level.
    if (!toMenu) {
        EXPECT_EQ(controller().selectedLevel, c.selectedLevelAfter);
        EXPECT_FALSE(controller().performed);
    }
}

INSTANTIATE_TEST_SUITE_P(OutcomeNextLevels, OutcomeNextTest,
                         ::testing::Values(Next{"FromTheFirstLevel", 0, 4, 1},
                                           Next{"FromTheMiddleLevel", 1, 4, 2},
                                           Next{"FromTheLastLevel", 2, 0, 2}),
                         byName);

// ---------------------------------------------------------------------------------------------
// The failed screen says why: the countdown's own time-out, or the reason combat gives.

TEST_F(OutcomeTest, TheFailedScreenSaysWhy) {
    enterLevel(0, 0);
    startPlayWith(0.52f);
    ASSERT_TRUE(runUntilOffer());
    // One more than the 247 still needed after the offer's first increment.
    frames(248);  // the offer runs out
    runSeconds(2.05);
    ASSERT_TRUE(shown("failedScreen"));
    EXPECT_EQ(text("failedReason"), "Time ran out");

    press("failedScreen/restartGame");
    frames(2);
    startPlay();
    controller().levelFail_CompleteStatusEvent(false, OutcomeReason::Shot);
    runSeconds(2.05);
    EXPECT_EQ(text("failedReason"), "The president was shot");
}

// ---------------------------------------------------------------------------------------------
// The guard: the first ending holds, whoever asks later.

TEST_F(OutcomeTest, AnEndingUnderWayIsNotReplacedByTheExtraTimeOffer) {
    enterLevel(0, 0);
    startPlayWith(0.52f);
    ASSERT_TRUE(runUntilOffer());
    frames(200);
    // 201 increments are done, so the offer is still up and the level is won while it runs. The 47
    // frames below reach 248, where the time-out would have asked for a failure.
    controller().levelFail_CompleteStatusEvent(true);
    frames(47);  // where the 248th increment would have ended the offer
    EXPECT_FALSE(shown("rewardedAd"));

    runSeconds(2.0);
    EXPECT_TRUE(shown("completeScreen"));
    EXPECT_FALSE(shown("failedScreen"));
    EXPECT_THAT(levelStatusEvents(), ElementsAre(MemoryAnalytics::Event{
                                         "Level Status", "User Completed Level No.: ", 1}));
    EXPECT_EQ(levelEndAdsRequested(), 1);
}
