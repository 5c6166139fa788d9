#pragma once

// A stream buffer over a file descriptor (standard input, a pipe, a FIFO, a file) that waits for
// input in short polls and answers end of input once a stop signal has come, so a script waiting
// for its next line does not outlast Ctrl-C or SIGTERM.

#include <array>
#include <streambuf>

class InterruptibleReadBuffer final : public std::streambuf {
public:
    explicit InterruptibleReadBuffer(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 4096> buffer_{};
};
