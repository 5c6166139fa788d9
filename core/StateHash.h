#pragma once

// One number for the state of a running simulation: the time (frames, scaled and real
// nanoseconds), how many random values have been drawn, and every object's name, activity and
// world pose, in creation order. Two runs with the same number behaved alike as far as anyone
// can see; a replay compares it with its recording's.

#include <cstdint>

class Engine;

[[nodiscard]] std::uint64_t hashSimulationState(const Engine& engine);
