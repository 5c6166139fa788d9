#pragma once

// Runs the timed sequences of every behaviour. A sequence is resumed once per frame at most, when
// its wait is over; stopping one (its owner deactivated or destroyed) never destroys a coroutine
// that is running, only marks it, and it is cleaned up once nothing is running.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Sequence.h"

class Behaviour;

class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    // Runs the sequence at once up to its first wait, then keeps it until it ends.
    void start(Sequence sequence, const Behaviour& owner);
    // The frame and scaled time that waits started from now on count from.
    void beginFrame(std::int64_t frame, std::int64_t nowNanos) {
        frame_ = frame;
        nowNanos_ = nowNanos;
    }
    // Resumes every sequence whose wait is over at the current frame.
    void resumeDue();
    void stopOwnedBy(const Behaviour& owner);

    [[nodiscard]] std::size_t runningCount() const;

private:
    // When the sequence may resume is kept here, not in its coroutine frame, so the frame is
    // only touched when it runs.
    struct Slot {
        Sequence::Handle handle;
        const Behaviour* owner;
        // kStopped once stopped: a stopped slot is never due again.
        std::int64_t readyFrame;
        std::int64_t resumeAtNanos;

        [[nodiscard]] bool stopped() const { return readyFrame == kStopped; }
    };
    static constexpr std::int64_t kStopped = std::numeric_limits<std::int64_t>::max();

    void resume(std::size_t index);
    void stop(Slot& slot);
    void collectStopped();

    std::vector<Slot> slots_;
    std::int64_t frame_ = 0;
    std::int64_t nowNanos_ = 0;
    int resuming_ = 0;
    bool hasStopped_ = false;
};
