/*
 * Plays states by name on an Animator and checks which one is current and when it began, including
 * a replay and an unknown name.
 */
#include <gmock/gmock.h>

#include "core/Animator.h"
#include "tests/doubles/DoublesEngineFixture.h"

class AnimatorTest : public DoublesEngineFixture {
protected:
    Animator& figure = object("target").add<Animator>(std::vector<std::string>{"idle", "death"});
};

TEST_F(AnimatorTest, PlaysKnownStatesFromTheirStart) {
    EXPECT_EQ(figure.currentState(), "");
    steps(5);
    figure.play("death");
    EXPECT_EQ(figure.currentState(), "death");
    // Five steps take 0.1 s, so the start is the engine's time at the call.
    EXPECT_DOUBLE_EQ(figure.stateStartTime(), 0.1);

    steps(5);
    figure.play("death");
    // Playing the current state again restarts it, moving its start from 0.1 to 0.2.
    EXPECT_DOUBLE_EQ(figure.stateStartTime(), 0.2);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndTheCurrentOneGoesOn) {
    figure.play("idle");
    figure.play("dance6");
    EXPECT_EQ(figure.currentState(), "idle");
    EXPECT_THAT(logSink.errors(),
                ::testing::ElementsAre("Animator on target: no state named \"dance6\""));
}
