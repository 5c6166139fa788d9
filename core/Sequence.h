#pragma once

// A timed sequence: a coroutine owned by a behaviour that runs across frames.
//
//     Sequence Door::open() {
//         co_await seconds(0.5f);   // half a second of scaled game time
//         co_await nextFrame();
//     }
//
// Calling such a function only creates the sequence; Behaviour::startSequence runs it at once up
// to its first wait and hands it to the engine, which resumes it after the frame steps.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/CacheLinePool.h"

// Waits this many nanoseconds of scaled game time, and at least until the next frame; made by
// seconds() and nextFrame(). A plain number rather than a class, so that a co_await keeps no copy
// of it in the coroutine's frame: each resume of a sequence is then a store and a return.
enum class SequenceWait : std::int64_t {};

// The longest wait (about 31 years), so that the clock it is added to never overflows.
inline constexpr std::int64_t kLongestWaitNanos = 1'000'000'000'000'000'000;

class Sequence {
public:
    struct promise_type {
        static constexpr std::int64_t kFinished = -1;
        // The wait the sequence is suspended in, which the scheduler turns into a resume time;
        // kFinished once it has run to its end.
        std::int64_t waitNanos = 0;

        // Frames of sequences sit together, away from the rest of the heap.
        static void* operator new(std::size_t size) {
            return CacheLinePool<Sequence>::allocate(size);
        }
        static void operator delete(void* frame, std::size_t size) {
            CacheLinePool<Sequence>::release(frame, size);
        }

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { waitNanos = kFinished; }
        // A wait hands its length to the promise and suspends, keeping nothing of its own in the
        // frame.
        std::suspend_always await_transform(SequenceWait wait) noexcept {
            waitNanos = static_cast<std::int64_t>(wait);
            return {};
        }
        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) noexcept {
            return std::forward<Awaitable>(awaitable);
        }
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Gives up ownership of the coroutine to whoever will run it.
    [[nodiscard]] Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Durations are taken to the microsecond first, so 0.1f means exactly 0.1 s. A NaN waits no time
// and a duration beyond the longest wait saturates, rather than converting out of range.
[[nodiscard]] inline SequenceWait seconds(float duration) {
    const double micros = static_cast<double>(duration) * 1e6;
    constexpr double kLongestMicros = kLongestWaitNanos / 1000;
    if (!(micros > 0.0)) return SequenceWait{0};
    if (micros >= kLongestMicros) return SequenceWait{kLongestWaitNanos};
    return SequenceWait{static_cast<std::int64_t>(micros + 0.5) * 1000};
}
[[nodiscard]] inline SequenceWait nextFrame() { return SequenceWait{0}; }
