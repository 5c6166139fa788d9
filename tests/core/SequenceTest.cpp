#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "tests/EngineFixture.h"

namespace {

// Runs one wait and notes the frame it resumed at; optionally something before and after.
class Waiter : public Behaviour {
public:
    std::int64_t resumedAtFrame = -1;
    int ranUpToWait = 0;
    int loops = 0;

    Sequence waitOnce(float duration) {
        ++ranUpToWait;
        co_await seconds(duration);
        resumedAtFrame = time().frameCount();
    }

    Sequence tickForever(float period) {
        for (;;) {
            co_await seconds(period);
            ++loops;
        }
    }

    Sequence deactivateOwnerThenWait() {
        gameObject().setActive(false);
        ++ranUpToWait;
        co_await nextFrame();
        ++loops;
    }

    Sequence startAnother() {
        co_await nextFrame();
        startSequence(waitOnce(0.0f));
    }
};

}  // namespace

class SequenceTest : public EngineFixture {
protected:
    Waiter& waiter() { return object("waiter").add<Waiter>(); }
};

struct WaitCase {
    const char* name;
    float timeScale;
    float wait;
    std::int64_t expectedFrame;
};

class SequenceWaitTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

// Frames of 16.667 ms; a wait resumes on the first frame at which that much scaled time has passed.
INSTANTIATE_TEST_SUITE_P(
    ScaledTime, SequenceWaitTest,
    ::testing::Values(WaitCase{"HalfSecond", 1.0f, 0.5f, 30},  // 30 frames = 0.50001 s
                      WaitCase{"ShorterThanAFrame", 1.0f, 0.001f, 1},
                      WaitCase{"Zero", 1.0f, 0.0f, 1}, WaitCase{"SlowMotion", 0.4f, 0.5f, 75},
                      WaitCase{"Paused", 0.01f, 0.5f, 3000},
                      WaitCase{"PausedShort", 0.01f, 0.01f, 60},
                      WaitCase{"FrozenTimeStillStepsFrames", 0.0f, 0.0f, 1},
                      WaitCase{"NotANumberWaitsAFrame", 1.0f, std::nanf(""), 1},
                      WaitCase{"NegativeWaitsAFrame", 1.0f, -3.0f, 1}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_P(SequenceWaitTest, ResumesOnTheFirstFrameThatCoversTheWait) {
    const WaitCase& c = GetParam();
    engine->time().setTimeScale(c.timeScale);
    Waiter& w = waiter();
    w.startSequence(w.waitOnce(c.wait));
    EXPECT_EQ(w.ranUpToWait, 1) << "runs at once up to its first wait";
    frames(c.expectedFrame - 1);
    EXPECT_EQ(w.resumedAtFrame, -1);
    frames(1);
    EXPECT_EQ(w.resumedAtFrame, c.expectedFrame);
    EXPECT_EQ(engine->sequences().runningCount(), 0u);
}

// Beyond what a frame count or a clock in nanoseconds holds: the wait saturates and never ends.
TEST_F(SequenceTest, AHugeWaitSaturatesInsteadOfOverflowing) {
    for (const float huge : {1e30f, 3.4e38f, std::numeric_limits<float>::infinity()}) {
        Waiter& w = object("waiter").add<Waiter>();
        w.startSequence(w.waitOnce(huge));
        frames(3);
        EXPECT_EQ(w.resumedAtFrame, -1) << huge;
    }
    EXPECT_EQ(engine->sequences().runningCount(), 3u);
}

TEST_F(SequenceTest, RepeatingWaitsDoNotDrift) {
    // 0.01 s waits on 16.667 ms frames resume every frame, never twice in one frame.
    Waiter& w = waiter();
    w.startSequence(w.tickForever(0.01f));
    frames(100);
    EXPECT_EQ(w.loops, 100);
    // 0.05 s waits: 3 frames each (50.001 ms).
    Waiter& slow = waiter();
    slow.startSequence(slow.tickForever(0.05f));
    frames(30);
    EXPECT_EQ(slow.loops, 10);
}

TEST_F(SequenceTest, OwnerDeactivationOrDestructionEndsIt) {
    Waiter& deactivated = waiter();
    Waiter& destroyed = waiter();
    deactivated.startSequence(deactivated.tickForever(0.0f));
    destroyed.startSequence(destroyed.tickForever(0.0f));
    frames(2);
    deactivated.gameObject().setActive(false);
    engine->destroy(destroyed.gameObject());
    frames(1);
    EXPECT_EQ(engine->sequences().runningCount(), 0u);
    EXPECT_EQ(deactivated.loops, 2) << "stopped before this frame's sequences ran";
    deactivated.gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(deactivated.loops, 2) << "reactivating does not bring it back";
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectDoesNothing) {
    Waiter& w = waiter();
    w.gameObject().setActive(false);
    w.startSequence(w.waitOnce(0.0f));
    EXPECT_EQ(w.ranUpToWait, 0);
    w.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(w.resumedAtFrame, -1);
    EXPECT_EQ(engine->sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, ASequenceMayStopItsOwnOwner) {
    Waiter& w = waiter();
    w.startSequence(w.deactivateOwnerThenWait());
    EXPECT_EQ(w.ranUpToWait, 1) << "code up to the wait still runs";
    frames(2);
    EXPECT_EQ(w.loops, 0);
    EXPECT_EQ(engine->sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, ASequenceStartedByAnotherWaitsForTheNextFrame) {
    Waiter& w = waiter();
    w.startSequence(w.startAnother());
    frames(1);
    EXPECT_EQ(w.ranUpToWait, 1);
    EXPECT_EQ(w.resumedAtFrame, -1);
    frames(1);
    EXPECT_EQ(w.resumedAtFrame, 2);
}
