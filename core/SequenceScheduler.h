#pragma once

// Runs the timed sequences of every behaviour. A sequence is resumed once per frame at most, when
// its wait is over; stopping one (its owner deactivated or destroyed) never destroys a coroutine
// that is running, only marks it, and it is cleaned up once nothing is running.

#include <cstddef>
#include <vector>

#include "core/Sequence.h"
#include "core/SequenceSlot.h"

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
    // The sequence in `slot` ran to its end.
    void finish(SequenceSlot& slot) { stop(slot); }

    [[nodiscard]] std::size_t runningCount() const;

private:
    void stop(SequenceSlot& slot);
    void collectStopped();
    // Tells the sequences in the slots from `first` on where their slots now are.
    void locateSlots(std::size_t first);

    // In the order the sequences started. Slots move when the list grows or is compacted, and
    // each move is written into the sequence's frame.
    std::vector<SequenceSlot> slots_;
    // Slots of destroyed sequences; the list is compacted once they are half of it, so that
    // stopping one sequence does not touch the frames of all the others.
    std::size_t emptySlots_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t nowNanos_ = 0;
    int resuming_ = 0;
    bool hasStopped_ = false;
};
