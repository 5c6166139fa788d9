#pragma once

// Reading the game's JSON content files, with one error line naming a file that is missing or
// not JSON.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

class Log;

[[nodiscard]] std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file,
                                                         Log& log);
