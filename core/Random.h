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
    // How many values have been drawn since the seed: a replay that draws differently shows here.
    [[nodiscard]] std::uint64_t draws() const { return draws_; }

private:
    std::mt19937_64 engine_;
    std::uint64_t draws_ = 0;
};
