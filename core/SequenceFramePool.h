#pragma once

// Where the coroutine frames of sequences live: blocks cut into cache-line-sized slots, one size
// class per number of lines, reused through free lists. The frames of sequences started together
// sit together and each small frame takes one cache line, instead of lying scattered among the
// rest of the heap. Frames are made and freed on the game's one thread.
//
// Under AddressSanitizer every byte not handed out is poisoned, so a sequence used after its end
// is caught as with the heap.

#include <cstddef>

class SequenceFramePool {
public:
    [[nodiscard]] static void* allocate(std::size_t size);
    // `size` is what allocate was given.
    static void release(void* frame, std::size_t size) noexcept;
};
