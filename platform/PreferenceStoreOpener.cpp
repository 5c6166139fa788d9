#include "platform/PreferenceStoreOpener.h"

#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite3";

// Files SQLite keeps beside a database; they belong to it, so they travel with it. A stale log
// left next to a fresh store could even be replayed into it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string utcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool occupied(const fs::path& path) {
    std::error_code ignored;
    // symlink_status, so that even a dangling link keeps its name.
    return fs::exists(fs::symlink_status(path, ignored));
}

bool nameTaken(const fs::path& candidate) {
    if (occupied(candidate)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (occupied(candidate.string() + suffix)) return true;
    }
    return false;
}

fs::path unusedDamagedName(const fs::path& file, std::chrono::system_clock::time_point now) {
    const std::string base = file.string() + ".damaged-" + utcStamp(now);
    fs::path candidate = base;
    for (int n = 2; nameTaken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the file and its companions to target; the reason on failure.
std::optional<std::string> moveAside(const fs::path& file, const fs::path& target) {
    std::error_code error;
    fs::rename(file, target, error);
    if (error) return error.message();
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = file.string() + suffix;
        if (!occupied(companion)) continue;
        fs::rename(companion, target.string() + suffix, error);
        if (error) return "moving " + companion.string() + ": " + error.message();
    }
    return std::nullopt;
}

std::unique_ptr<PreferenceStore> inMemory(const fs::path& directory, const fs::path& file,
                                          const std::string& reason, Log& log) {
    auto store = std::make_unique<MemoryPreferenceStore>();
    std::string loaded;
    if (occupied(file)) {
        if (const auto entries = SqlitePreferenceStore::readEntries(file)) {
            for (const PreferenceStore::Entry& entry : *entries) {
                if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
                    store->setInt(entry.key, *number);
                } else {
                    store->setFloat(entry.key, std::get<float>(entry.value));
                }
            }
            loaded = " (loaded " + std::to_string(entries->size()) + " stored values)";
        }
    }
    log.error("cannot write preferences in " + directory.string() + " (" + reason +
              "); keeping them in memory for this run" + loaded);
    return store;
}

}  // namespace

std::unique_ptr<PreferenceStore> openPreferenceStore(const fs::path& dataDirectory, Log& log,
                                                     std::chrono::system_clock::time_point now) {
    const fs::path file = dataDirectory / kFileName;
    std::error_code error;
    fs::create_directories(dataDirectory, error);
    if (error) return inMemory(dataDirectory, file, error.message(), log);

    auto opened = SqlitePreferenceStore::open(file, log);
    if (opened.error == SqlitePreferenceStore::OpenError::Damaged) {
        const fs::path target = unusedDamagedName(file, now);
        if (const auto failed = moveAside(file, target)) {
            log.error("preference store " + file.string() + " is damaged (" + opened.detail +
                      ") and could not be moved to " + target.string() + " (" + *failed +
                      "); keeping preferences in memory for this run");
            return std::make_unique<MemoryPreferenceStore>();
        }
        log.error("preference store " + file.string() + " is damaged (" + opened.detail +
                  "); moved it to " + target.string() + " and started an empty store");
        opened = SqlitePreferenceStore::open(file, log);
    }
    if (!opened.store) return inMemory(dataDirectory, file, opened.detail, log);
    log.notice("preference store " + file.string());
    return std::move(opened.store);
}
