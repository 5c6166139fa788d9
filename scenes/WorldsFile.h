#pragma once

#include <filesystem>

#include "scenes/WorldsContent.h"

class Log;

// Reads assets/worlds.json. A missing or bad file gives an error line naming it and no worlds.
[[nodiscard]] WorldsContent readWorldsFile(const std::filesystem::path& file, Log& log);
