#pragma once

// One number for the game's content files (every file under the assets folder, by relative path
// and bytes), so a recording made with other content is told apart from one this build can play.

#include <cstdint>
#include <filesystem>

[[nodiscard]] std::uint64_t hashContentFiles(const std::filesystem::path& assets);
