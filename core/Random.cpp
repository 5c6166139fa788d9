#include "core/Random.h"

int Random::range(int min, int max) {
    if (max <= min) return min;
    ++draws_;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float Random::range(float min, float max) {
    ++draws_;
    // Dividing by the generator's largest value (not one past it) keeps max reachable.
    const double unit =
        static_cast<double>(engine_()) / static_cast<double>(std::mt19937_64::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}
