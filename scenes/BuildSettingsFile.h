#pragma once

#include <filesystem>

#include "scenes/BuildSettings.h"

class Log;

// Reads the build settings from `file`. A file that cannot be read or is not JSON gives one error
// line and empty settings (no identifiers, links or priority slots: no ads are shown and no link
// opens). Otherwise each bad setting gives one error line naming the file, the setting and its
// field, and keeps its default (the first account; no ids, links or slots); a bad priority slot
// is left out.
[[nodiscard]] BuildSettings loadBuildSettings(const std::filesystem::path& file, Log& log);
