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
    // A new frame at this scaled time: waits started from now on count from it, and sequences
    // started from now on first resume at the next frame.
    void beginFrame(std::int64_t nowNanos) {
        nowNanos_ = nowNanos;
        firstOfFrame_ = waiting_.size();
    }
    // Resumes every sequence whose wait is over at the current frame.
    void resumeDue();
    void stopOwnedBy(const Behaviour& owner);

    [[nodiscard]] std::size_t runningCount() const;

private:
    // What the per-frame walk reads, one array of it: when each sequence may resume is kept here,
    // not in its coroutine frame, so the frame is only touched when it runs. Owners sit apart, in
    // the same order: only stopping reads them.
    struct Waiting {
        // kStopped once stopped: a stopped sequence is never due again.
        std::int64_t resumeAtNanos;
        Sequence::Handle handle;

        [[nodiscard]] bool stopped() const { return resumeAtNanos == kStopped; }
    };
    static constexpr std::int64_t kStopped = std::numeric_limits<std::int64_t>::max();

    void resume(std::size_t index, std::int64_t nowNanos);
    void stop(Waiting& waiting);
    void collectStopped();

    std::vector<Waiting> waiting_;
    std::vector<const Behaviour*> owners_;
    std::int64_t nowNanos_ = 0;
    // Sequences from this index on were started during the current frame: they ran up to their
    // first wait already, and a wait lasts at least until the next frame.
    std::size_t firstOfFrame_ = 0;
    int resuming_ = 0;
    bool hasStopped_ = false;
};
