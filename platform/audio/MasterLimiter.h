#pragma once

// The last stage of the master bus: a peak limiter on interleaved 16-bit frames. It first raises
// the mix by the make-up gain (the mixer sums its sounds that much lower, so their sum has room
// before it saturates); a frame whose peak would then pass the ceiling pulls the gain down at
// once, so nothing leaves above it, and the gain recovers smoothly, so a loud moment ducks the
// mix instead of distorting it.

#include <cstddef>
#include <cstdint>

class MasterLimiter {
public:
    // Ceiling as a fraction of full scale; release is the time the gain takes to recover by
    // about two thirds.
    explicit MasterLimiter(int sampleRate, float ceiling = 0.89f, float releaseSeconds = 0.25f,
                           float makeUp = 1.0f);

    void process(std::int16_t* samples, std::size_t frames, int channels);
    [[nodiscard]] float gain() const { return gain_; }

private:
    float ceiling_;
    float release_;
    float makeUp_;
    float gain_ = 1.0f;
};
