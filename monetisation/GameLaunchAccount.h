#pragma once

#include <cstdint>

// The publishing account that releases a build; it decides which of the link addresses the
// ad manager uses.
enum class GameLaunchAccount : std::int32_t { Quenlor = 0, Tavimar = 1, Ostrevo = 2 };
