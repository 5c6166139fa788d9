#include "core/SequenceScheduler.h"

#include <algorithm>

SequenceScheduler::~SequenceScheduler() {
    for (Slot& slot : slots_) slot.handle.destroy();
}

void SequenceScheduler::start(Sequence sequence, const Behaviour& owner) {
    Sequence::Handle handle = sequence.release();
    // The slot exists before the first run, so a sequence that stops its own owner is seen.
    slots_.push_back({handle, &owner, 0, 0});
    ++resuming_;
    resume(slots_.size() - 1);
    --resuming_;
    collectStopped();
}

void SequenceScheduler::resumeDue() {
    // Sequences started during this pass wait for the next frame.
    const std::size_t count = slots_.size();
    ++resuming_;
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        if (frame_ < slot.readyFrame || nowNanos_ < slot.resumeAtNanos) continue;
        resume(i);
    }
    --resuming_;
    collectStopped();
}

void SequenceScheduler::resume(std::size_t index) {
    // Copy the handle: resuming may start sequences and move the slots.
    const Sequence::Handle handle = slots_[index].handle;
    handle.resume();
    Slot& slot = slots_[index];
    if (slot.stopped()) return;
    const std::int64_t wait = handle.promise().waitNanos;
    if (wait == Sequence::promise_type::kFinished) {
        stop(slot);
        return;
    }
    // A wait counts from the start of the frame it began in.
    slot.readyFrame = frame_ + 1;
    slot.resumeAtNanos = nowNanos_ + wait;
}

void SequenceScheduler::stop(Slot& slot) {
    slot.readyFrame = kStopped;
    hasStopped_ = true;
}

void SequenceScheduler::stopOwnedBy(const Behaviour& owner) {
    for (Slot& slot : slots_) {
        if (slot.owner == &owner && !slot.stopped()) stop(slot);
    }
    collectStopped();
}

void SequenceScheduler::collectStopped() {
    if (resuming_ > 0 || !hasStopped_) return;
    std::erase_if(slots_, [](const Slot& slot) {
        if (slot.stopped()) slot.handle.destroy();
        return slot.stopped();
    });
    hasStopped_ = false;
}

std::size_t SequenceScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(slots_, [](const Slot& slot) { return !slot.stopped(); }));
}
