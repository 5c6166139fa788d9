/*
 * Drives one attempt at a level from loading through the objective and play to its ending, and
 * checks the phases, the countdown, the extra-time offer, the unlocking of levels and the step to
 * the next one. The gameplay scene is built anew on each load from `levelCount` and
 * `secondsAllowed`, so a test sets these first and then calls play(). After that startPlay() leads
 * into the play phase, where complete() or a run-out countdown decides the level. The chosen
 * level, the world and the unlock counts pass between the test and the controller through `prefs`.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Prefab.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/ui/FillImage.h"
#include "core/ui/TextLabel.h"
#include "level_play/ExtraTimeOffer.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/TimerScript.h"
#include "monetisation/AdsManagerHandler.h"
#include "saved_state/PreferenceKeys.h"
#include "saved_state/WorldTable.h"
#include "tests/doubles/DoublesEngineFixture.h"
#include "tests/support/ByName.h"

using ::testing::ElementsAre;

// One attempt at a level on a gameplay scene made here: the controller, the screens its steps
// show, and `levelCount` levels of `secondsAllowed` each, with nothing in them but their model
// and countdown. Scene 0 stands for the menu.
class LevelAttemptTest : public DoublesEngineFixture {
protected:
    // The gameplay builder captures `this` and reads the level settings when the scene loads, so
    // values a test sets in its body, after this constructor, still count.
    LevelAttemptTest() {
        BuildList scenes;
        scenes.add("menu", [](Engine&) {});
        scenes.add("gameplay", [this](Engine& e) { buildGameplay(e); });
        useBuildList(std::move(scenes));
    }

    // The level is stored before the load because the new attempt takes its level from the
    // preference.
    void play(int storedLevel = 0) {
        prefs.setInt(PreferenceKeys::SelectedLevel, storedLevel);
        engine->loadSceneNow(1);
        frames(1);
    }

    // Past the loading overlay to the objective, then the objective's Play.
    void startPlay() {
        // 1.05 s makes 64 frames (63 + 1). The ASSERT below leaves only this helper, so a test
        // goes on even when the phase is wrong.
        runSeconds(1.05);
        ASSERT_EQ(controller().phase(), LevelPhase::Objective);
        controller().displayTimerScript();
        frames(1);
    }

    // Completes the level and waits for its screen.
    void complete() {
        // `true` ends the level as completed. The screen comes up with a delay, which the 121
        // frames of the wait cover.
        controller().levelFail_CompleteStatusEvent(true);
        runSeconds(2.0);
    }

    // Plays the level to its complete screen and presses Next.
    void playThenNext() {
        // next() changes the scene, so references taken from controller() or timer() before this
        // call must not be used after it.
        startPlay();
        complete();
        controller().next();
        frames(2);
    }

    // Turns seconds into frames at 60 a second. The cast drops any fraction and the added frame
    // makes up for it, so the wait is not cut short: 2.0 gives 121 frames.
    void runSeconds(double seconds) { frames(static_cast<std::int64_t>(seconds * 60.0) + 1); }

    // Frames until the countdown offers extra time; false if it never does within `limit`.
    bool runUntilOffer(int limit = 600) {
        // The offer is checked before each step, so no frame runs when it is already up. The
        // default limit of 600 frames is about ten seconds.
        for (int frame = 0; frame < limit && !offer().activeSelf(); ++frame) frames(1);
        return offer().activeSelf();
    }

    // The press is only queued in the input; the frame lets the controller see it.
    void pressBack() {
        input.pressBack();
        frames(1);
    }

    // Looked up on each call, so after a reload it gives the new scene's controller. It needs the
    // gameplay scene to be loaded, as do the three helpers below that go through it.
    GameplayScript_Handler& controller() { return *GameplayScript_Handler::gsh(*engine); }
    TimerScript& timer() { return *controller().currentLevelModel->timerScript; }
    GameObject& offer() { return *controller().rewardedAd; }
    float spinner() { return controller().spinnerImage->fillAmount(); }

    // Read by the scene builder and the level builders; a change after play() does not reach the
    // level already made.
    int levelCount = 1;
    float secondsAllowed = 60.0f;

private:
    // Made inactive, so that activeSelf() turning true proves that the controller showed it, and
    // so that a component added later does not begin on an active object.
    GameObject& screen(Engine& e, const std::string& name, GameObject* parent = nullptr) {
        GameObject& made = e.createObject(name, parent);
        made.setActive(false);
        return made;
    }

    void buildGameplay(Engine& e) {
        auto& hub = e.createObject("gameplay").add<GameplayScript_Handler>();
        for (int i = 0; i < levelCount; ++i) {
            // Only stores a builder under the level's name. The level's model and countdown come
            // into being when the controller spawns that level.
            hub.Levels.emplace_back("level" + std::to_string(i), [this](GameObject& root) {
                auto& model = root.add<LevelModel_Handler>();
                model.timeAloted = secondsAllowed;
                GameObject& countdown = screen(root.engine(), "timerScript", &root);
                model.timerScript = countdown.add<TimerScript>();
            });
        }
        // The one screen left active, since an attempt begins behind the loading overlay.
        hub.loadingScreen = e.createObject("loadingScreen");
        hub.objDialoug = screen(e, "objDialoug");
        hub.pauseScreen = screen(e, "pauseScreen");
        hub.failedScreen = screen(e, "failedScreen");
        hub.completeScreen = screen(e, "completeScreen");
        hub.failedReason = e.createObject("failedReason").add<TextLabel>();
        hub.timerText = e.createObject("timerText").add<TextLabel>();
        GameObject& extraTime = screen(e, "rewardedAd");
        extraTime.add<ExtraTimeOffer>();
        auto& fill = e.createObject("spinnerImage", &extraTime).add<FillImage>();
        // Starts empty, so that any fill a test reads was put there by the running offer.
        fill.setFillAmount(0.0f);
        hub.spinnerImage = fill;
        hub.rewardedAd = extraTime;
    }
};

TEST_F(LevelAttemptTest, PhasesMoveForwardOnceEachAndARunOutCountdownFailsTheLevel) {
    secondsAllowed = 1.0f;
    play();
    std::vector<LevelPhase> phases;
    // Subscribed after play(), when the phase is already Loading, so the recorded list begins with
    // Objective.
    controller().onPhaseChanged.subscribe(this, [&](LevelPhase phase) { phases.push_back(phase); });
    EXPECT_EQ(controller().phase(), LevelPhase::Loading);
    EXPECT_FALSE(timer().gameObject().activeSelf()) << "no countdown before play";

    startPlay();
    EXPECT_EQ(controller().phase(), LevelPhase::Play);
    EXPECT_TRUE(controller().objDialoug->activeSelf());
    ASSERT_TRUE(runUntilOffer());
    EXPECT_LE(timer().time, 0.5f);
    EXPECT_EQ(controller().phase(), LevelPhase::Play) << "the offer still gives the level a chance";

    // The offer's indicator fills at its own pace; then the countdown goes and the level fails.
    for (int frame = 0; frame < 400 && !controller().performed; ++frame) frames(1);
    // A full indicator shows that the loop above ended because the offer ran out, not because it
    // reached its 400 frames.
    EXPECT_GT(spinner(), 0.99f);
    EXPECT_FALSE(timer().gameObject().activeSelf());
    EXPECT_FALSE(offer().activeSelf());
    EXPECT_EQ(controller().phase(), LevelPhase::Failed);
    EXPECT_EQ(controller().outcomeReason(), OutcomeReason::TimeRanOut);
    runSeconds(2.0);
    EXPECT_TRUE(controller().failedScreen->activeSelf());
    EXPECT_EQ(controller().failedReason->text, "Time ran out");

    // A later ending, as a shot that lands after the time-out would bring, changes no phase.
    controller().levelFail_CompleteStatusEvent(true, OutcomeReason::None);
    EXPECT_EQ(controller().phase(), LevelPhase::Failed);
    EXPECT_EQ(controller().outcomeReason(), OutcomeReason::TimeRanOut);
    controller().displayTimerScript();
    EXPECT_EQ(controller().phase(), LevelPhase::Failed) << "nor does a stray Play";
    // Read after both late calls, so it also proves that neither of them announced a phase again.
    EXPECT_THAT(phases, ElementsAre(LevelPhase::Objective, LevelPhase::Play, LevelPhase::Failed));
}

TEST_F(LevelAttemptTest, PauseAlmostStopsTheCountdownAndHoldsTheOffer) {
    secondsAllowed = 3.0f;
    play();
    pressBack();
    EXPECT_FALSE(controller().pauseScreen->activeSelf()) << "nothing pauses behind the loading";

    startPlay();
    const float before = timer().time;
    pressBack();
    EXPECT_TRUE(controller().pauseScreen->activeSelf());
    runSeconds(2.0);
    // Two seconds of frames may take at most 0.05 s off the countdown: pausing slows time to a
    // small fraction instead of freezing it.
    EXPECT_NEAR(timer().time, before, 0.05f);
    controller().resumeGameplay();
    EXPECT_EQ(engine->time().timeScale(), 1.0f);
    runSeconds(1.0);
    EXPECT_NEAR(timer().time, before - 1.0f, 0.1f);

    ASSERT_TRUE(runUntilOffer());
    // Lets the indicator fill a little before the pause. Its value is read after the pausing
    // frame, which may still move it.
    frames(5);
    pressBack();
    const float held = spinner();
    runSeconds(5.0);
    EXPECT_EQ(spinner(), held);
    EXPECT_FALSE(controller().performed);
    controller().resumeGameplay();
    frames(5);
    EXPECT_GT(spinner(), held);
}

TEST_F(LevelAttemptTest, ARewardedVideoBuysTimeOnceAndTheCountdownRunsAtOneRate) {
    secondsAllowed = 1.0f;
    play();
    startPlay();
    // The video ends in the frame the offer appears, while the countdown's last step still waits.
    ASSERT_TRUE(runUntilOffer());
    const float left = timer().time;
    // Raised directly, in place of a video played to its end.
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    // The new countdown takes its first frame off at once.
    EXPECT_NEAR(timer().time, left + controller().timeToBeAlotedAfterRewardedVideo, 0.02f);
    EXPECT_FALSE(offer().activeSelf());
    EXPECT_EQ(spinner(), 0.0f);
    // These 61 frames and the one before take about 1.03 s, within the tolerance of 0.1. Two steps
    // a frame would take about 2 s and miss by a whole second.
    runSeconds(1.0);
    // One countdown step a frame: the step the time-out left waiting must not run beside it.
    EXPECT_NEAR(timer().time, left + 15.0f - 1.0f, 0.1f);

    controller().levelFail_CompleteStatusEvent(true);
    const float decided = timer().time;
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    runSeconds(1.0);
    EXPECT_EQ(timer().time, decided) << "a decided level keeps its time and buys none";
}

// `storedLevel` goes into the preference and `played` is the level expected to spawn from it. The
// unlock values are indexes of the highest open level, counted from 0.
struct Completion {
    const char* name;
    int storedLevel;
    int unlockedBefore;
    int played;
    int unlockedAfter;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the struct's
// raw bytes.
void PrintTo(const Completion& completion, std::ostream* out) { *out << completion.name; }

class LevelCompletionTest : public LevelAttemptTest,
                            public ::testing::WithParamInterface<Completion> {};

TEST_P(LevelCompletionTest, OnlyTheHighestOpenLevelOpensTheNextOne) {
    const Completion& c = GetParam();
    // Six levels have the indexes 0 to 5, which makes 5 the last level and 9 out of range in the
    // cases below.
    levelCount = 6;
    const World& world = kWorlds[2];
    prefs.setInt(PreferenceKeys::SelectedWorld, 2);
    prefs.setInt(world.unlockKey, c.unlockedBefore);
    play(c.storedLevel);
    EXPECT_EQ(controller().selectedLevel, c.played);
    EXPECT_EQ(controller().spawnedLevel->name(), "level" + std::to_string(c.played));
    startPlay();
    complete();
    EXPECT_TRUE(controller().completeScreen->activeSelf());
    EXPECT_EQ(prefs.getInt(world.unlockKey), c.unlockedAfter);
    EXPECT_EQ(prefs.getInt(kWorlds[1].unlockKey), 0) << "only the world played";
}

// Finishing level 2 with 2 open gives 3, while level 1 with 3 open leaves 3. Level 5 has no
// successor, so 5 stays. A stored 9 falls back to level 0, which opens 1.
INSTANTIATE_TEST_SUITE_P(Unlocks, LevelCompletionTest,
                         ::testing::Values(Completion{"TheHighestOpenLevel", 2, 2, 2, 3},
                                           Completion{"AnEarlierLevel", 1, 3, 1, 3},
                                           Completion{"TheLastLevel", 5, 5, 5, 5},
                                           Completion{"AStoredLevelTheWorldLacks", 9, 0, 0, 1}),
                         byName);

TEST_F(LevelAttemptTest, NextPlaysTheFollowingLevelAndAfterTheLastGoesHome) {
    levelCount = 2;
    play(0);
    playThenNext();
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 1);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedLevel), 1);
    EXPECT_EQ(controller().spawnedLevel->name(), "level1");
    EXPECT_EQ(controller().phase(), LevelPhase::Loading) << "a fresh attempt";

    playThenNext();
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 0);
    // Going home leaves the last level selected; the index does not move on to 2, which has no
    // level.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedLevel), 1);
}
