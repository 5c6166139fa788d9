/*
 * Plays a shipped level through pausing, resuming and going home, and checks the screens, the time
 * scale, the analytics events and the ad calls. A test enters a level, waits out the loading
 * overlay, then acts through the back button or by pressing a widget by name. Pausing slows game
 * time instead of stopping it, so waits measured in game time still end, only much later.
 */
#include <algorithm>

#include "monetisation/AdsManagerHandler.h"
#include "tests/shipped/LevelPlayFixture.h"

using ::testing::ElementsAre;

class PauseTest : public LevelPlayFixture {
protected:
    // The level in the event counts from one: enterLevel(0, 1) is reported as paused(2).
    static MemoryAnalytics::Event paused(int level) { return {"User ", "Level Paused: ", level}; }

    // Level 0 of world 0 in its play phase, with the gameplay controls up.
    void play() {
        enterLevel(0, 0);
        // The extra 0.05 s carries the test past the loading overlay, under which a back press
        // does not pause.
        runSeconds(kLoading + 0.05);
        press("displayTimerScript");
    }
};

TEST_F(PauseTest, EachBackPressPausesSendsOneEventAndAsksForOnePauseAd) {
    enterLevel(0, 1);
    input.pressBack();
    frames(1);
    EXPECT_FALSE(shown("pauseScreen")) << "nothing pauses behind the loading overlay";
    EXPECT_THAT(analytics.events(), ::testing::IsEmpty());

    runSeconds(kLoading + 0.05);
    input.pressBack();
    frames(1);
    EXPECT_TRUE(shown("pauseScreen"));
    EXPECT_EQ(engine->time().timeScale(), 0.01f);
    EXPECT_THAT(analytics.events(), ElementsAre(paused(2)));

    input.pressBack();
    frames(1);
    EXPECT_TRUE(shown("pauseScreen"));
    EXPECT_EQ(engine->time().timeScale(), 0.01f);
    // A back press on an open pause screen changes nothing on screen, yet it sends a second event.
    EXPECT_THAT(analytics.events(), ElementsAre(paused(2), paused(2)));

    // Each pause ad waits 0.01 s of game time: about a second at the pause time scale.
    EXPECT_EQ(AdsManagerHandler::loadAdNumber_GP_Paused(*engine), 0);
    // 1.1 s at scale 0.01 is 0.011 s of game time, just past the 0.01 s wait.
    runSeconds(1.1);
    // The counter reads 0 before and after the wait, so the admob.show call below is what proves
    // an ad came.
    EXPECT_EQ(AdsManagerHandler::loadAdNumber_GP_Paused(*engine), 0)
        << "two requests walk the one-slot list twice";
    EXPECT_THAT(ads.calls(), ::testing::Contains(::testing::HasSubstr("admob.show")));
}

TEST_F(PauseTest, ResumeRestoresTimeAndAPauseAdAskedForStillComes) {
    play();
    // Only calls after this point count, so an ad shown earlier cannot satisfy the check.
    const std::size_t shownBefore = ads.calls().size();
    press("pauseGameDialoug");
    press("resumeGameplay");
    EXPECT_FALSE(shown("pauseScreen"));
    EXPECT_EQ(engine->time().timeScale(), 1.0f);
    frames(2);
    std::vector<std::string> later(ads.calls().begin() + static_cast<std::ptrdiff_t>(shownBefore),
                                   ads.calls().end());
    EXPECT_THAT(later, ::testing::Contains(::testing::HasSubstr("admob.show")));
}

TEST_F(PauseTest, HomeFromAPauseStartsTheMenuAtFullSpeed) {
    play();
    press("pauseGameDialoug");
    press("pauseScreen/home");
    EXPECT_TRUE(shown("loadingScreen"));
    // The overlay is checked before this frame and the scene after it, because the menu becomes
    // active only once the frame has run.
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 0);
    EXPECT_EQ(engine->time().timeScale(), 1.0f);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::ComingFromGP), 1);
}

TEST_F(PauseTest, ThePauseScreenCoversTheLoadingOverlayAndTheOutcomesCoverThePause) {
    enterLevel(0, 0);
    // Widgets are drawn and hit-tested in hierarchy order: a later sibling covers an earlier one.
    const std::vector<GameObject*>& layers = find("loadingScreen")->parent()->children();
    // Gives the position among the siblings: the larger number is drawn later and covers the
    // smaller.
    const auto layer = [&](const std::string& name) {
        return std::find(layers.begin(), layers.end(), find(name)) - layers.begin();
    };
    EXPECT_LT(layer("loadingScreen"), layer("pauseScreen"));
    EXPECT_LT(layer("pauseScreen"), layer("failedScreen"));
    EXPECT_LT(layer("pauseScreen"), layer("completeScreen"));
}
