#pragma once

#include <filesystem>

#include "scenes/WorldsContent.h"

class Log;

// Reads assets/worlds.json. A file that cannot be read or is not JSON gives an error line naming
// it and no worlds. Otherwise each bad entry gives one error line naming the file, the entry and
// its field, and costs only itself: a bad level is left out, a bad character or target is a grey
// stand-in (the others keep their places), a world with a bad name keeps its levels, and a bad
// combat part leaves the characters untuned (they stand still) while the levels load.
[[nodiscard]] WorldsContent readWorldsFile(const std::filesystem::path& file, Log& log);
