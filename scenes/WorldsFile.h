#pragma once

#include <filesystem>

#include "scenes/WorldsContent.h"

class Log;

// Reads assets/worlds.json. A file that cannot be read or is not JSON gives an error line naming
// it, no worlds and the built-in combat tuning. Otherwise each bad entry gives one error line
// naming the file, the entry and its field, and costs only itself: a bad field of a level keeps
// its default (a bad box or guard is left out), a bad character or target is a grey stand-in (the
// others keep their places, and worlds without a target get one), a world with a bad name keeps
// its levels, and a bad combat field keeps its built-in value.
[[nodiscard]] WorldsContent readWorldsFile(const std::filesystem::path& file, Log& log);
