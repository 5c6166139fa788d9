#pragma once

// The moment tests stamp files and events with: 2026-12-22 23:45:01 UTC.

#include <chrono>

inline const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} +
                         std::chrono::hours{23} + std::chrono::minutes{45} +
                         std::chrono::seconds{1};
