/*
 * Reduces 16-bit samples to single numbers that tests can compare with a limit. Samples are read
 * as one plain sequence, so interleaved channels count as one signal. The spectrum is computed in
 * place, by reordering the samples and then combining ever longer blocks.
 */
#pragma once

// Measures of rendered sound for tests: loudness, peaks, and how much of a sound's energy lies
// above a frequency (a power-of-two FFT over the whole clip, zero-padded).

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

inline double rmsOf(const std::vector<std::int16_t>& samples) {
    double sum = 0.0;
    for (std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    // Relative to full scale: a square wave between -32767 and 32767 gives 1.0.
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size())) / 32767.0;
}

inline int peakOf(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    // Widened to int first, as the magnitude of -32768 does not fit in 16 bits.
    for (std::int16_t sample : samples) loudest = std::max(loudest, std::abs(int{sample}));
    return loudest;
}

// The share of the energy (0..1) above `frequency` Hz.
inline double energyAbove(const std::vector<std::int16_t>& samples, int sampleRate,
                          double frequency) {
    std::size_t size = 1;
    while (size < samples.size()) size *= 2;
    std::vector<std::complex<double>> bins(size);
    for (std::size_t i = 0; i < samples.size(); ++i) bins[i] = samples[i];
    // Moves each sample to the index with its bits reversed: for size 8, 1 (001) trades places
    // with 4 (100). The test i < j swaps each pair once.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(bins[i], bins[j]);
    }
    for (std::size_t length = 2; length <= size; length *= 2) {
        const auto turn = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
                const auto even = bins[start + k];
                const auto odd = bins[start + k + length / 2] * w;
                bins[start + k] = even + odd;
                bins[start + k + length / 2] = even - odd;
            }
        }
    }
    double total = 0.0;
    double above = 0.0;
    // Bin 0 is the constant offset, and the bins past size / 2 mirror the lower ones for real
    // samples.
    for (std::size_t k = 1; k <= size / 2; ++k) {
        const double power = std::norm(bins[k]);
        total += power;
        if (static_cast<double>(k) * sampleRate / static_cast<double>(size) > frequency)
            above += power;
    }
    return total > 0.0 ? above / total : 0.0;
}
