#pragma once

// Opens the game's preference store inside its data directory and keeps the game running
// whatever it finds there. A damaged file is moved aside, never deleted, and replaced by a new
// store holding the values it could still read; a file that cannot be written now gives a store
// in memory, preloaded with what the file still holds, that tries the file again at each save and
// at quit (ReopeningPreferenceStore). Each such event is one line in the log.

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/Log.h"
#include "core/PreferenceStore.h"

// Opens <dataDirectory>/prefs.sqlite3, creating the directory when missing. now names the moved
// copy of a damaged file. The sink behind log must outlive the returned store.
[[nodiscard]] std::unique_ptr<PreferenceStore> openPreferenceStore(
    const std::filesystem::path& dataDirectory, Log& log,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
