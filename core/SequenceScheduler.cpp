#include "core/SequenceScheduler.h"

#include <algorithm>

SequenceScheduler::~SequenceScheduler() {
    for (Waiting& waiting : waiting_) waiting.handle.destroy();
}

void SequenceScheduler::start(Sequence sequence, const Behaviour& owner) {
    // The entry exists before the first run, so a sequence that stops its own owner is seen.
    waiting_.push_back({0, sequence.release()});
    owners_.push_back(&owner);
    ++resuming_;
    resume(waiting_.size() - 1, nowNanos_);
    --resuming_;
    collectStopped();
}

void SequenceScheduler::resumeDue() {
    // Sequences started during this frame, in this pass too, wait for the next one.
    const std::size_t count = firstOfFrame_;
    const std::int64_t now = nowNanos_;
    ++resuming_;
    for (std::size_t i = 0; i < count; ++i) {
        // A stopped sequence's time never comes.
        if (now >= waiting_[i].resumeAtNanos) resume(i, now);
    }
    --resuming_;
    collectStopped();
}

void SequenceScheduler::resume(std::size_t index, std::int64_t nowNanos) {
    // Copy the handle: resuming may start sequences and move the entries.
    const Sequence::Handle handle = waiting_[index].handle;
    handle.resume();
    const std::int64_t wait = handle.promise().waitNanos;
    Waiting& waiting = waiting_[index];
    if (waiting.stopped()) return;
    if (wait == Sequence::promise_type::kFinished) [[unlikely]] {
        stop(waiting);
        return;
    }
    // A wait counts from the start of the frame it began in.
    waiting.resumeAtNanos = nowNanos + wait;
}

void SequenceScheduler::stop(Waiting& waiting) {
    waiting.resumeAtNanos = kStopped;
    hasStopped_ = true;
}

void SequenceScheduler::stopOwnedBy(const Behaviour& owner) {
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        if (owners_[i] == &owner && !waiting_[i].stopped()) stop(waiting_[i]);
    }
    collectStopped();
}

void SequenceScheduler::collectStopped() {
    if (resuming_ > 0 || !hasStopped_) return;
    std::size_t kept = 0;
    std::size_t keptOfEarlierFrames = 0;
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        if (waiting_[i].stopped()) {
            waiting_[i].handle.destroy();
            continue;
        }
        if (i < firstOfFrame_) ++keptOfEarlierFrames;
        waiting_[kept] = waiting_[i];
        owners_[kept] = owners_[i];
        ++kept;
    }
    waiting_.resize(kept);
    owners_.resize(kept);
    firstOfFrame_ = keptOfEarlierFrames;
    hasStopped_ = false;
}

std::size_t SequenceScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(waiting_, [](const Waiting& waiting) { return !waiting.stopped(); }));
}
