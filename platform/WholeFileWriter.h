#pragma once

// Writes a whole file and says whether every byte reached it: each write, the sync and the close
// are checked, since a full disk may only show at the close. A file left half written is removed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing when `bytes` are all in `file`; otherwise why not ("No space left on device").
[[nodiscard]] std::optional<std::string> writeWholeFile(const std::filesystem::path& file,
                                                        std::string_view bytes);
