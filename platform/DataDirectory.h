#pragma once

// Finds the directory where the game keeps what it writes for the player. The environment comes
// in as arguments so tests never depend on, or change, the real one.

#include <filesystem>
#include <optional>
#include <string>

// The --data-dir override when given; else $XDG_DATA_HOME/bullet-guard when that is an absolute
// path; else $HOME/.local/share/bullet-guard. nullopt when none of them names a directory.
[[nodiscard]] std::optional<std::filesystem::path> resolveDataDirectory(
    const std::optional<std::string>& overrideDirectory,
    const std::optional<std::string>& xdgDataHome, const std::optional<std::string>& home);

// The same, with XDG_DATA_HOME and HOME read from the process environment.
[[nodiscard]] std::optional<std::filesystem::path> resolveDataDirectory(
    const std::optional<std::string>& overrideDirectory);
