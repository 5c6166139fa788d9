/*
 * Follows a level from the loading screen through briefing, cut scene and objective to play, and
 * checks which screens are up at each point. Time is moved on in seconds or single frames around
 * kLoading, so that checks fall just before or just after a change. The chosen character is stored
 * before enterLevel, because the level picks it up as it starts. The last cases cover stored
 * values out of range and a restart.
 */
#include <algorithm>

#include "saved_state/WorldTable.h"
#include "tests/shipped/LevelPlayFixture.h"

using ::testing::ElementsAre;

class LevelTimelineTest : public LevelPlayFixture {};

TEST_F(LevelTimelineTest, WithoutACutSceneTheObjectiveFollowsTheTypedBriefing) {
    enterLevel(0, 0);
    EXPECT_TRUE(shown("loadingScreen"));
    EXPECT_FALSE(shown("objDialoug"));
    runSeconds(kLoading - 0.05);
    EXPECT_TRUE(shown("loadingScreen"));
    while (shown("loadingScreen")) frames(1);
    // The briefing's whole text is Go; its first letter is already there when the loading screen
    // has gone.
    EXPECT_EQ(text("_text"), "G");
    EXPECT_FALSE(shown("objDialoug")) << "one thing at a time: the briefing is being typed";
    runSeconds(0.1);
    EXPECT_EQ(text("_text"), "Go");
    EXPECT_TRUE(shown("objDialoug"));
    EXPECT_EQ(text("objText"), "Protect him");
    EXPECT_FALSE(shown("buttons")) << "the controls wait for a control to show them";
    EXPECT_FALSE(shown("skipCutScene"));

    EXPECT_TRUE(shown("briefing"));
    press("displayTimerScript");
    EXPECT_FALSE(shown("objDialoug"));
    EXPECT_FALSE(shown("briefing")) << "play starts on a clear field";
    EXPECT_TRUE(shown("buttons"));
    EXPECT_TRUE(shown("buttons1"));
    EXPECT_TRUE(shown("timerScript"));
}

TEST_F(LevelTimelineTest, ACutSceneOffersItsSkipHalfwayAndEndsInTheObjective) {
    enterLevel(0, 1);
    runSeconds(kLoading + 0.05);
    EXPECT_FALSE(shown("loadingScreen"));
    EXPECT_FALSE(shown("objDialoug"));
    EXPECT_FALSE(shown("skipCutScene"));
    runSeconds(2.0);  // half the 4 s cut scene
    EXPECT_TRUE(shown("skipCutScene"));
    EXPECT_FALSE(shown("objDialoug"));
    EXPECT_FALSE(shown("buttons"));
    runSeconds(2.0);
    EXPECT_TRUE(shown("objDialoug"));
    EXPECT_FALSE(shown("buttons")) << "the controls wait for play";
    EXPECT_FALSE(shown("skipCutScene")) << "the skip goes with the cut scene";
}

TEST_F(LevelTimelineTest, SkippingShowsTheObjectiveAtOnceAndTheCutScenesEndAddsNothing) {
    enterLevel(0, 1);
    int ends = 0;
    // Counts the end event itself, since the screens alone would not show a second one.
    model().onCutSceneEndEvent.push_back([&ends] { ++ends; });
    runSeconds(kLoading + 2.05);
    press("skipCutScene");
    EXPECT_FALSE(shown("skipCutScene"));
    EXPECT_TRUE(shown("objDialoug"));
    EXPECT_FALSE(shown("buttons"));
    EXPECT_TRUE(model().skipCutScene);
    EXPECT_EQ(ends, 1);
    press("displayTimerScript");
    // 2.05 + 2.5 = 4.55 s since loading ended, past the scene's 4 s, so its own end would have
    // raised the event again.
    runSeconds(2.5);  // past the cut scene's own end
    EXPECT_FALSE(shown("objDialoug")) << "the objective is shown once";
    EXPECT_EQ(ends, 1);
}

TEST_F(LevelTimelineTest, TheTypewriterWritesALetterEveryTwoFramesWithItsSound) {
    enterLevel(0, 0);
    // Sampling starts about six frames before loading ends, so that the first frame showing G is
    // caught. The 40-frame bound below ends the loop if the OK does not come.
    runSeconds(kLoading - 0.1);
    // What the briefing shows, frame by frame, until it offers its OK.
    std::vector<std::string> shownText;
    for (int frame = 0; frame < 40 && !shown("ok"); ++frame) {
        frames(1);
        shownText.push_back(text("_text"));
    }
    ASSERT_TRUE(shown("ok"));
    const auto framesShowing = [&](const std::string& value) {
        return std::ranges::count(shownText, value);
    };
    // At 16.7 ms a frame, the 5 ms left after the one-frame wait take another whole frame, hence
    // two frames for each letter.
    EXPECT_EQ(framesShowing("G"), 2) << "one frame's wait, then 5 ms more";
    EXPECT_GE(framesShowing("Go"), 1);
    EXPECT_EQ(shownText.back(), "Go");
    int clicks = 0;
    // The comparison adds 1 for a matching clip and 0 otherwise; two letters make two clicks.
    for (const auto& event : audio.eventsOf("aud")) clicks += event.clip == "typewriter_key";
    EXPECT_EQ(clicks, 2);

    press("ok");
    EXPECT_FALSE(shown("briefing"));
}

TEST_F(LevelTimelineTest, ATapOnTheBriefingWritesTheRestAtOnceAndTheObjectiveFollows) {
    enterLevel(0, 0);
    while (shown("loadingScreen")) frames(1);
    ASSERT_EQ(text("_text"), "G");
    press("briefing");
    frames(2);
    EXPECT_EQ(text("_text"), "Go");
    EXPECT_TRUE(shown("ok"));
    EXPECT_TRUE(shown("objDialoug"));
}

TEST_F(LevelTimelineTest, ASilencedTypewriterWritesNothingAndOffersOkAtOnce) {
    enterLevel(0, 2);
    runSeconds(kLoading + 0.05);
    EXPECT_EQ(text("_text"), "");
    EXPECT_TRUE(shown("ok"));
    EXPECT_TRUE(audio.eventsOf("aud").empty());
}

TEST_F(LevelTimelineTest, TheLevelShowsTheWorldsTargetAndTheChosenCharacter) {
    prefs.setInt(PreferenceKeys::CurrentSelectedPlayer, 1);
    enterLevel(4, 0);
    const auto& targets = model().Presidents;
    // Exactly one target is active, the one whose index is the world entered, here 4.
    for (std::size_t w = 0; w < targets.size(); ++w)
        EXPECT_EQ(targets[w]->activeSelf(), w == 4) << w;
    EXPECT_TRUE(model().Players[1]->activeSelf());
    EXPECT_FALSE(model().Players[0]->activeSelf());
    EXPECT_EQ(model().CurrentPlayer.get(), model().Players[1].get());
    EXPECT_EQ(timer().time, 65.0f);
    ASSERT_TRUE(controller().mat->mainTexture.has_value());
    EXPECT_NE(*controller().mat->mainTexture, controller().Stagetexture.back())
        << "the last texture is never drawn";
}

TEST_F(LevelTimelineTest, StoredIndicesOutsideTheListsFallBackToTheFirst) {
    // Both values are too large: there are two characters and three levels, so 9 and 7 each fall
    // back to 0 with an error logged.
    prefs.setInt(PreferenceKeys::CurrentSelectedPlayer, 9);
    enterLevel(0, 7);
    EXPECT_EQ(controller().selectedLevel, 0);
    EXPECT_TRUE(model().Players[0]->activeSelf());
    EXPECT_THAT(
        logSink.errors(),
        ElementsAre("stored SelectedLevel 7 is not a level of this world (3 levels); using 0",
                    "stored currentSelectedPlayer 9 is not in this level's Players (2 of them); "
                    "using 0"));

    // Everything after the spawn takes level 0 too: its event, reward, unlock and next level.
    controller().levelFail_CompleteStatusEvent(true);
    runSeconds(2.1);
    // The event carries the level number plus one: 1 for level 0, where the stored 7 would give 8.
    EXPECT_THAT(analytics.events(), ::testing::Contains(MemoryAnalytics::Event{
                                        "Level Status", "User Completed Level No.: ", 1}));
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), 25);
    EXPECT_EQ(prefs.getInt(kWorlds[0].unlockKey), 1);
    press("next");
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedLevel), 1);
}

TEST_F(LevelTimelineTest, RestartingGivesFreshRegisteredInstances) {
    enterLevel(0, 0);
    // These references do not keep their objects alive, so alive() turning false shows that the
    // old scene's instances are gone.
    Ref<GameplayScript_Handler> firstController = GameplayScript_Handler::gsh(*engine);
    Ref<LevelModel_Handler> firstModel = LevelModel_Handler::lvl(*engine);
    auto firstGun = gun();
    ASSERT_TRUE(firstGun.alive());
    // A scale other than 1, so that the reset by the restart can be seen.
    engine->time().setTimeScale(0.4f);
    controller().restartGame();
    frames(3);
    EXPECT_FALSE(firstController.alive());
    EXPECT_FALSE(firstModel.alive());
    EXPECT_FALSE(firstGun.alive());
    EXPECT_TRUE(GameplayScript_Handler::gsh(*engine).alive());
    EXPECT_TRUE(LevelModel_Handler::lvl(*engine).alive());
    EXPECT_TRUE(gun().alive());
    EXPECT_EQ(engine->time().timeScale(), 1.0f);
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 1);
}
