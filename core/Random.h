#pragma once

// The game's one source of randomness, seedable so headless runs repeat exactly.

#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // An integer in [min, max); max <= min gives min.
    [[nodiscard]] int range(int min, int max);
    // A float in [min, max], both bounds included.
    [[nodiscard]] float range(float min, float max);

private:
    std::mt19937_64 engine_;
};
