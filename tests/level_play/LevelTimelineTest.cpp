/*
 * Follows a level without a cut scene from the loading overlay to the objective and on to play,
 * checking which screens and controls are up at each step.
 */
#include "tests/level_play/LevelPlayFixture.h"

using ::testing::ElementsAre;

class LevelTimelineTest : public LevelPlayFixture {};

TEST_F(LevelTimelineTest, WithoutACutSceneTheObjectiveFollowsTheLoadingOverlay) {
    enterLevel(0, 0);
    EXPECT_TRUE(shown("loadingScreen"));
    EXPECT_FALSE(shown("objDialoug"));
    // Stops just short of the overlay's end; the next wait carries past it.
    runSeconds(kLoading - 0.05);
    EXPECT_TRUE(shown("loadingScreen"));
    runSeconds(0.1);
    EXPECT_FALSE(shown("loadingScreen"));
    EXPECT_TRUE(shown("objDialoug"));
    EXPECT_EQ(text("objText"), "Protect him");
    EXPECT_FALSE(shown("buttons")) << "the controls wait for a control to show them";
    EXPECT_FALSE(shown("skipCutScene"));

    press("displayTimerScript");
    EXPECT_FALSE(shown("objDialoug"));
    EXPECT_TRUE(shown("buttons"));
    EXPECT_TRUE(shown("buttons1"));
    EXPECT_TRUE(shown("timerScript"));
}
