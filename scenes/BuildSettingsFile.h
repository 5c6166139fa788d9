#pragma once

#include <filesystem>

#include "core/BuildSettings.h"

class Log;

// Reads the build settings from `file`. A missing or bad file gives one error line and empty
// settings (no identifiers, links or priority slots: no ads are shown and no link opens).
[[nodiscard]] BuildSettings loadBuildSettings(const std::filesystem::path& file, Log& log);
