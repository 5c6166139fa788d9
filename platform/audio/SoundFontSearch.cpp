/*
 * Picks the first path that names a regular file, trying the caller's list in order before the
 * fixed install locations, and gives nullopt when none does.
 */
#include "platform/audio/SoundFontSearch.h"

#include <array>
#include <filesystem>

namespace {

constexpr std::array<std::string_view, 4> kInstalled{
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

bool isFile(std::string_view path) {
    // With an error code, a failed lookup counts as no file instead of throwing.
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ignored);
}

}  // namespace

std::optional<std::string> findSoundFont(std::string_view listedInEnvironment) {
    while (!listedInEnvironment.empty()) {
        const auto end = listedInEnvironment.find_first_of(":;");
        const std::string_view entry = listedInEnvironment.substr(0, end);
        if (isFile(entry)) return std::string(entry);
        // The last entry has no separator; stepping past npos would wrap to zero and repeat it
        // forever.
        if (end == std::string_view::npos) break;
        listedInEnvironment.remove_prefix(end + 1);
    }
    for (std::string_view path : kInstalled) {
        if (isFile(path)) return std::string(path);
    }
    return std::nullopt;
}
