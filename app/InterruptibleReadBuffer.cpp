/*
 * Refills a stream buffer from a descriptor in waits of at most 100 ms, so that a stop signal ends
 * the input even when no data comes.
 */
#include "app/InterruptibleReadBuffer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "app/StopSignal.h"

namespace {

// How long one wait lasts before it looks at the stop signal again.
constexpr int kPollMs = 100;

}  // namespace

InterruptibleReadBuffer::int_type InterruptibleReadBuffer::underflow() {
    while (!StopSignal::received()) {
        pollfd ready{fd_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kPollMs);
        if (polled < 0 && errno != EINTR) return traits_type::eof();
        // A timeout or an interrupted poll goes back to the loop condition, which looks at the
        // stop signal.
        if (polled <= 0) continue;
        const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        return traits_type::to_int_type(buffer_[0]);
    }
    return traits_type::eof();
}
