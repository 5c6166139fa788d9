/*
 * Checks the order of the phases a level's controller announces and what a phase allows. The cases
 * drive a level by time and button presses, collect announcements through listen, and end the
 * level either by a hit or by a direct outcome request. Where listen stands among these steps
 * matters, because it records only the changes that come after it.
 */
#include <vector>

#include "tests/shipped/LevelPlayFixture.h"

using ::testing::ElementsAre;

class LevelPhaseTest : public LevelPlayFixture {
protected:
    // Every phase the controller announces from here on.
    std::vector<LevelPhase> announced;
    void listen() {
        controller().onPhaseChanged.subscribe(
            this, [this](LevelPhase phase) { announced.push_back(phase); });
    }
};

TEST_F(LevelPhaseTest, ACutSceneLevelGoesThroughEveryPhaseOnceAndInOrder) {
    enterLevel(0, 1);
    listen();
    // Loading is missing from the expected list because it is already the phase when listen
    // subscribes.
    EXPECT_EQ(controller().phase(), LevelPhase::Loading);
    runSeconds(kLoading + 2.05);
    EXPECT_EQ(controller().phase(), LevelPhase::CutScene);
    press("skipCutScene");
    EXPECT_EQ(controller().phase(), LevelPhase::Objective);
    press("displayTimerScript");
    EXPECT_EQ(controller().phase(), LevelPhase::Play);
    runSeconds(3.5);  // the cut scene's own end comes and goes; the gun's bullet reaches the target
    EXPECT_THAT(announced, ElementsAre(LevelPhase::CutScene, LevelPhase::Objective,
                                       LevelPhase::Play, LevelPhase::Failed));
    EXPECT_EQ(controller().outcomeReason(), OutcomeReason::Shot);
}

TEST_F(LevelPhaseTest, TheOutcomeIsThePhaseAtOnceAndOnlyTheFirstCounts) {
    enterLevel(0, 0);
    runSeconds(kLoading + 0.05);
    EXPECT_EQ(controller().phase(), LevelPhase::Objective);
    EXPECT_EQ(controller().playSeconds(), 0.0f);
    press("displayTimerScript");
    // Subscribing after the press leaves Play out, so the list holds the outcome alone.
    listen();
    runSeconds(0.5);
    EXPECT_NEAR(controller().playSeconds(), 0.5f, 0.02f);
    controller().levelFail_CompleteStatusEvent(true, OutcomeReason::BlockedByBox);
    controller().levelFail_CompleteStatusEvent(false, OutcomeReason::Shot);
    EXPECT_EQ(controller().phase(), LevelPhase::Won) << "before the two-second wait";
    EXPECT_EQ(controller().outcomeReason(), OutcomeReason::BlockedByBox);
    EXPECT_THAT(announced, ElementsAre(LevelPhase::Won));
}

TEST_F(LevelPhaseTest, ThePlayerMovesOnlyInThePlayPhase) {
    enterLevel(0, 0);
    input.setMove({-1.0f, 0.0f});
    runSeconds(kLoading + 0.5);
    const Transform& runner = player().transform();
    const float before = runner.position().x;
    EXPECT_NEAR(before, 5.0f, 0.01f) << "the objective is up: no running";
    holdFire();
    press("displayTimerScript");
    runSeconds(0.5);
    const float running = runner.position().x;
    EXPECT_LT(running, before - 1.0f);
    controller().levelFail_CompleteStatusEvent(true, OutcomeReason::Reached);
    runSeconds(0.5);
    // At its earlier pace the player would cover more than 1 in this half second, twice the
    // tolerance, which leaves room only for a short run-out.
    EXPECT_NEAR(runner.position().x, running, 0.5f) << "the outcome stops the run at once";
}
