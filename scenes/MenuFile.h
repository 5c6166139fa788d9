#pragma once

#include <filesystem>

#include "scenes/MenuContent.h"

class Log;

// Reads the menu's content file. A bad setting keeps its default and a bad world entry keeps its
// built-in texts, each with one error line saying where; a missing or unreadable file gives the
// built-in settings and texts.
[[nodiscard]] MenuContent readMenuFile(const std::filesystem::path& file, Log& log);
