/*
 * Exercises sequences, the coroutines a behaviour starts and the engine resumes frame by frame. A
 * started sequence runs at once up to its first wait, then continues in the first frame that
 * covers the wait in scaled time. It ends when its body ends or when its owner is deactivated or
 * destroyed. The waiter's counters show how far each body got, and the engine's running count
 * shows whether anything was left behind.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <coroutine>
#include <limits>

#include "tests/doubles/DoublesEngineFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Goes on at once, noting where the sequence's frame is (GCC and Clang place a coroutine's frame
// at the start of the memory they allocate for it).
struct FrameAddress {
    void*& address;
    // Must be false: otherwise the coroutine would skip await_suspend, the one place where it is
    // handed its own handle.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle) const noexcept {
        address = handle.address();
        // Returning false resumes the coroutine immediately, so it never actually pauses here.
        return false;
    }
    void await_resume() const noexcept {}
};

// Runs one wait and notes the frame it resumed at; optionally something before and after.
class Waiter : public Behaviour {
public:
    // Frame counts are not negative, so -1 means the wait has not ended.
    std::int64_t resumedAtFrame = -1;
    int ranUpToWait = 0;
    int loops = 0;

    Sequence waitOnce(float duration) {
        // Counted before the wait, so a test can tell a body that never began from one that is
        // still waiting.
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

    // Switches its owner off from inside its own body. The second counter would move only if the
    // sequence were resumed after that.
    Sequence deactivateOwnerThenWait() {
        gameObject().setActive(false);
        ++ranUpToWait;
        co_await nextFrame();
        ++loops;
    }

    // Waits a frame first, so the inner sequence is started while the engine is resuming sequences
    // and not from the test.
    Sequence startAnother() {
        co_await nextFrame();
        startSequence(waitOnce(0.0f));
    }

    // Has no real wait, so it runs to its end inside startSequence. The caller's pointer outlives
    // the coroutine and keeps the address.
    Sequence noteFrameAndEnd(void*& frame) { co_await FrameAddress{frame}; }

    // Enough new sequences to move the running ones in memory before this one waits.
    Sequence startManyThenWait(int count, float duration) {
        for (int i = 0; i < count; ++i) startSequence(tickForever(1.0f));
        co_await seconds(duration);
        resumedAtFrame = time().frameCount();
    }
};

}  // namespace

class SequenceTest : public DoublesEngineFixture {
protected:
    // Each call makes a new object with its own waiter, so tests hold on to the reference they
    // get.
    Waiter& waiter() { return object("waiter").add<Waiter>(); }
};

// One wait with the frame it should end on. Scaled time stretches it: 0.5 s at scale 0.4 takes
// 1.25 real seconds, or 75 frames, and at scale 0.01 it takes 50 seconds, or 3000 frames.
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
    // Stops one frame short to show that the wait does not end early; the next frame must then end
    // it.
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
    // Each of the three values leaves one sequence waiting. None was dropped as finished or
    // refused.
    EXPECT_EQ(engine->sequences().runningCount(), 3u);
}

TEST_F(SequenceTest, RepeatingWaitsDoNotDrift) {
    // 0.01 s waits on 16.667 ms frames resume every frame, never twice in one frame.
    Waiter& w = waiter();
    w.startSequence(w.tickForever(0.01f));
    frames(100);
    // The 100 frames last about 1.67 s, enough for some 166 waits of 0.01 s, yet each wait takes
    // at least one frame.
    EXPECT_EQ(w.loops, 100);
    // 0.05 s waits: 3 frames each (50.001 ms).
    Waiter& slow = waiter();
    slow.startSequence(slow.tickForever(0.05f));
    frames(30);
    // The rounding excess of 0.001 ms per wait must not cost a frame: 30 frames at 3 per wait give
    // exactly 10.
    EXPECT_EQ(slow.loops, 10);
}

TEST_F(SequenceTest, OwnerDeactivationOrDestructionEndsIt) {
    Waiter& deactivated = waiter();
    Waiter& destroyed = waiter();
    deactivated.startSequence(deactivated.tickForever(0.0f));
    destroyed.startSequence(destroyed.tickForever(0.0f));
    frames(2);
    deactivated.gameObject().setActive(false);
    // Deactivation acts at once, but destruction waits for the end of the frame. That is why the
    // loop count is checked only for the deactivated waiter.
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
    // Calling waitOnce only creates the sequence, and its body runs when it is started. The count
    // of 0 shows that an inactive owner keeps even the first part from running.
    w.startSequence(w.waitOnce(0.0f));
    EXPECT_EQ(w.ranUpToWait, 0);
    w.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(w.resumedAtFrame, -1);
    EXPECT_EQ(engine->sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, ASequenceMayStopItsOwnOwner) {
    Waiter& w = waiter();
    // The owner goes inactive while startSequence is still running the body, before the sequence
    // has reached a wait.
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
    // In frame 1 the outer sequence resumes and starts the inner one, which runs up to its zero
    // wait. That wait may not end in the same frame, so it resumes in frame 2.
    EXPECT_EQ(w.ranUpToWait, 1);
    EXPECT_EQ(w.resumedAtFrame, -1);
    frames(1);
    EXPECT_EQ(w.resumedAtFrame, 2);
}

TEST_F(SequenceTest, AWaitBegunAfterStartingManyOthersStillCounts) {
    Waiter& w = waiter();
    // The hundred are started from inside this sequence's first run, so its own wait is recorded
    // only after the engine's store has grown. Half a second must still end at frame 30.
    w.startSequence(w.startManyThenWait(100, 0.5f));
    frames(29);
    EXPECT_EQ(w.resumedAtFrame, -1);
    frames(1);
    EXPECT_EQ(w.resumedAtFrame, 30);
}

TEST_F(SequenceTest, SequencesRunOnWhileOthersEndAndMoreStart) {
    std::vector<Waiter*> ticking;
    const auto startTicking = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ticking.push_back(&waiter());
            ticking.back()->startSequence(ticking.back()->tickForever(0.0f));
        }
    };
    startTicking(10);
    // These end in the first frame, in the midst of the ten that go on, so removing them must
    // neither skip nor repeat a neighbour.
    for (int i = 0; i < 4; ++i) {
        Waiter& once = waiter();
        once.startSequence(once.waitOnce(0.0f));
    }
    frames(1);  // the four end
    startTicking(100);
    frames(3);
    for (std::size_t i = 0; i < ticking.size(); ++i) {
        // The first ten tick in the first frame and in the three after it, making 4. The hundred
        // started later see only those three.
        EXPECT_EQ(ticking[i]->loops, i < 10 ? 4 : 3) << "sequence " << i;
    }
    EXPECT_EQ(engine->sequences().runningCount(), ticking.size());
}

TEST_F(SequenceTest, AnEndedSequencesFrameIsPoisonedSoAddressSanitizerSeesItUsed) {
#if defined(__SANITIZE_ADDRESS__)
    Waiter& w = waiter();
    void* frame = nullptr;
    // The sequence has already ended when this returns, so the noted address points into a frame
    // no longer in use.
    w.startSequence(w.noteFrameAndEnd(frame));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(engine->sequences().runningCount(), 0u);
    // Poisoned memory makes AddressSanitizer report any later access through a stale handle, even
    // if the allocator keeps the block for reuse.
    EXPECT_TRUE(__asan_address_is_poisoned(frame));
#else
    GTEST_SKIP() << "only an AddressSanitizer build can tell poisoned memory";
#endif
}
