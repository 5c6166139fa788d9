#pragma once

// Sound as 16-bit mono samples at a sample rate.

#include <cstdint>
#include <vector>

struct Pcm {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    [[nodiscard]] double seconds() const {
        return static_cast<double>(samples.size()) / static_cast<double>(sampleRate);
    }
};
