#pragma once

// A started sequence's place in the scheduler, and when it may resume next. Before resuming it the
// scheduler sets that to the next frame at the present time; the wait it then suspends in adds
// its length. So a pass over the slots reads nothing back from the coroutines it resumes.

#include <coroutine>
#include <cstdint>

class Behaviour;

struct SequenceSlot {
    // Empty once the stopped sequence is destroyed; the slot goes at the next compaction.
    std::coroutine_handle<> handle;
    const Behaviour* owner;
    std::int64_t readyFrame;
    std::int64_t resumeAtNanos;
    bool stopped;
};
