#include "platform/DataDirectory.h"

#include <cstdlib>

namespace {

constexpr const char* kGameFolder = "bullet-guard";

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<std::filesystem::path> resolveDataDirectory(
    const std::optional<std::string>& overrideDirectory,
    const std::optional<std::string>& xdgDataHome, const std::optional<std::string>& home) {
    // An empty override is a broken launch script; falling through to the player's real data
    // would let it write there, so it resolves to nothing instead.
    if (overrideDirectory) {
        if (overrideDirectory->empty()) return std::nullopt;
        return std::filesystem::path(*overrideDirectory);
    }
    // The XDG rules call relative values invalid and ask that they be ignored.
    if (xdgDataHome && std::filesystem::path(*xdgDataHome).is_absolute()) {
        return std::filesystem::path(*xdgDataHome) / kGameFolder;
    }
    if (home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / kGameFolder;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> resolveDataDirectory(
    const std::optional<std::string>& overrideDirectory) {
    return resolveDataDirectory(overrideDirectory, environment("XDG_DATA_HOME"),
                                environment("HOME"));
}
