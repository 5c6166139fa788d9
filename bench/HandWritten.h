#pragma once

// The frame loop's yardstick: the per-frame work of a behaviour written by hand, one virtual call
// per object. The objects are made in another file, so the compiler cannot see through the call
// (and turn the loop into inline code), just as the engine cannot see into game code. They are
// placed as the engine places its behaviours, one cache line each in a pool of their own, so
// neither side's figure depends on how the heap was left by the benchmarks run before it.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/CacheLinePool.h"

class HandWritten {
public:
    virtual ~HandWritten() = default;

    static void* operator new(std::size_t size) {
        return CacheLinePool<HandWritten>::allocate(size);
    }
    static void operator delete(void* object, std::size_t size) {
        CacheLinePool<HandWritten>::release(object, size);
    }
    virtual void step(float delta) = 0;
    [[nodiscard]] virtual std::int64_t ticks() const = 0;

    // Counts its steps, and ticks once per 0.01 s of them, as the frame loop's behaviours do.
    [[nodiscard]] static std::unique_ptr<HandWritten> counter();
};
