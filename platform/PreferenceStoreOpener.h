#pragma once

// Opens the game's preference store inside its data directory and keeps the game running
// whatever it finds there. A damaged file is moved aside, never deleted, and replaced by an empty
// store; a directory that cannot be written gives a store in memory for this run, preloaded with
// what the old file still holds. Each such event is one error line in the log.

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
