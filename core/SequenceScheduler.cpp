#include "core/SequenceScheduler.h"

#include <algorithm>
#include <limits>

SequenceScheduler::~SequenceScheduler() {
    for (SequenceSlot& slot : slots_) {
        if (slot.handle) slot.handle.destroy();
    }
}

void SequenceScheduler::start(Sequence sequence, const Behaviour& owner) {
    const Sequence::Handle handle = sequence.release();
    handle.promise().scheduler = this;
    // The slot exists before the first run, so a sequence that stops its own owner is seen.
    const SequenceSlot* before = slots_.data();
    slots_.push_back({handle, &owner, frame_ + 1, nowNanos_, false});
    locateSlots(slots_.data() == before ? slots_.size() - 1 : 0);
    ++resuming_;
    handle.resume();
    --resuming_;
    collectStopped();
}

void SequenceScheduler::resumeDue() {
    // Sequences started during this pass wait for the next frame.
    const std::size_t count = slots_.size();
    ++resuming_;
    for (std::size_t i = 0; i < count; ++i) {
        SequenceSlot& slot = slots_[i];
        if (frame_ < slot.readyFrame || nowNanos_ < slot.resumeAtNanos) continue;
        // The wait the sequence suspends in next counts from this frame.
        slot.readyFrame = frame_ + 1;
        slot.resumeAtNanos = nowNanos_;
        slot.handle.resume();
    }
    --resuming_;
    collectStopped();
}

void SequenceScheduler::stop(SequenceSlot& slot) {
    slot.stopped = true;
    // A stopped slot is never due again, whatever wait its sequence still suspends in.
    slot.readyFrame = std::numeric_limits<std::int64_t>::max();
    hasStopped_ = true;
}

void SequenceScheduler::stopOwnedBy(const Behaviour& owner) {
    for (SequenceSlot& slot : slots_) {
        if (slot.owner == &owner && !slot.stopped) stop(slot);
    }
    collectStopped();
}

void SequenceScheduler::collectStopped() {
    if (resuming_ > 0 || !hasStopped_) return;
    hasStopped_ = false;
    for (SequenceSlot& slot : slots_) {
        if (!slot.stopped || !slot.handle) continue;
        slot.handle.destroy();
        slot.handle = {};
        ++emptySlots_;
    }
    if (2 * emptySlots_ < slots_.size()) return;
    const auto firstEmpty =
        std::ranges::find_if(slots_, [](const SequenceSlot& slot) { return !slot.handle; });
    const std::size_t first = static_cast<std::size_t>(firstEmpty - slots_.begin());
    std::erase_if(slots_, [](const SequenceSlot& slot) { return !slot.handle; });
    emptySlots_ = 0;
    locateSlots(first);
}

void SequenceScheduler::locateSlots(std::size_t first) {
    for (std::size_t i = first; i < slots_.size(); ++i) {
        if (!slots_[i].handle) continue;
        Sequence::Handle::from_address(slots_[i].handle.address()).promise().slot = &slots_[i];
    }
}

std::size_t SequenceScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(slots_, [](const SequenceSlot& slot) { return !slot.stopped; }));
}
