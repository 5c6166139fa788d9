/*
 * Tries the file store first and falls back in steps. openFile() creates the directory and opens
 * the file; if the file is damaged, replaceDamaged() renames it with its companions, opens a new
 * store and copies over the readable values. When no file store results, openPreferenceStore()
 * returns a memory store: a plain one if retrying cannot help, otherwise one that calls openFile()
 * again later. The Opened struct carries the store, or the reason and the retry decision, between
 * these steps.
 */
#include "platform/PreferenceStoreOpener.h"

#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "core/MemoryPreferenceStore.h"
#include "platform/ReopeningPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite3";

// Files SQLite keeps beside a database; they belong to it, so they travel with it. A stale log
// left next to a fresh store could even be replayed into it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Has no colons or spaces, so it fits in a file name. It is exact only to the second, so two calls
// can give the same stamp.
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

// The companion names count too, because moveAside() renames onto them and a rename replaces a
// file that is already there.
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
    // The plain stamped name is tried first, then the same name with -2, -3 and so on until the
    // name and all its companion names are free.
    for (int n = 2; nameTaken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the file and its companions to target; the reason on failure.
std::optional<std::string> moveAside(const fs::path& file, const fs::path& target) {
    std::error_code error;
    fs::rename(file, target, error);
    // The main file goes first, so a failure here leaves everything where it was. A failure in the
    // loop below comes after the main file has already moved.
    if (error) return error.message();
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = file.string() + suffix;
        // A missing companion is normal and must not count as a failed move.
        if (!occupied(companion)) continue;
        fs::rename(companion, target.string() + suffix, error);
        if (error) return "moving " + companion.string() + ": " + error.message();
    }
    return std::nullopt;
}

// Every value `entries` holds, in a store of its own.
std::unique_ptr<MemoryPreferenceStore> holding(const std::vector<PreferenceStore::Entry>& entries) {
    // Filled directly, before the store is handed over, so these values do not count as changes
    // waiting to be written to the file.
    auto store = std::make_unique<MemoryPreferenceStore>();
    for (const PreferenceStore::Entry& entry : entries) {
        if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
            store->setInt(entry.key, *number);
        } else {
            store->setFloat(entry.key, std::get<float>(entry.value));
        }
    }
    return store;
}

// The file store, or why there is none (and whether trying again later can help).
struct Opened {
    std::unique_ptr<SqlitePreferenceStore> store;
    std::string reason;
    // False only when a damaged file could not be moved aside completely.
    bool worthRetrying = true;
};

// Moves a damaged store aside and starts an empty one with whatever values of it can still be
// read.
Opened replaceDamaged(const fs::path& file, const std::string& detail, Log& log,
                      std::chrono::system_clock::time_point now, int waitMs) {
    const fs::path target = unusedDamagedName(file, now);
    if (const auto failed = moveAside(file, target)) {
        log.error("preference store " + file.string() + " is damaged (" + detail +
                  ") and could not be moved to " + target.string() + " (" + *failed +
                  "); keeping preferences in memory for this run");
        // Not retried, because a companion may have stayed behind and a later open would create a
        // fresh store beside it. The line above has already logged the reason, so the caller adds
        // none.
        return {nullptr, *failed, false};
    }
    auto opened = SqlitePreferenceStore::open(file, log, waitMs);
    // The damaged file has already been moved by now; a failure here is an ordinary one that a
    // later try may get past.
    if (!opened.store) return {nullptr, opened.detail};
    // Read under the new name, which works with the companions because they were renamed with the
    // same suffixes.
    const auto recovered = SqlitePreferenceStore::readEntries(target);
    std::string kept;
    if (recovered && !recovered->empty()) {
        SqlitePreferenceStore::Changes changes;
        for (const PreferenceStore::Entry& entry : *recovered)
            changes.emplace(entry.key, entry.value);
        // The false means no wipe comes with the changes; the store has just been created.
        opened.store->take(changes, false);
        kept = " with the " + std::to_string(recovered->size()) + " value(s) it could still read";
    }
    log.error("preference store " + file.string() + " is damaged (" + detail + "); moved it to " +
              target.string() + " and started a new store" + (kept.empty() ? "" : kept));
    return {std::move(opened.store), {}};
}

Opened openFile(const fs::path& dataDirectory, Log& log, std::chrono::system_clock::time_point now,
                int waitMs) {
    const fs::path file = dataDirectory / kFileName;
    std::error_code error;
    fs::create_directories(dataDirectory, error);
    // A directory that already exists is not an error, so this returns only when there is no
    // usable directory.
    if (error) return {nullptr, error.message()};
    auto opened = SqlitePreferenceStore::open(file, log, waitMs);
    // Tested before the null check below, which would otherwise treat damage as a plain failure to
    // open and leave the file in place.
    if (opened.error == SqlitePreferenceStore::OpenError::Damaged)
        return replaceDamaged(file, opened.detail, log, now, waitMs);
    if (!opened.store) return {nullptr, opened.detail};
    return {std::move(opened.store), {}};
}

}  // namespace

std::unique_ptr<PreferenceStore> openPreferenceStore(const fs::path& dataDirectory, Log& log,
                                                     std::chrono::system_clock::time_point now) {
    const fs::path file = dataDirectory / kFileName;
    Opened opened = openFile(dataDirectory, log, now, SqlitePreferenceStore::kOpenWaitMs);
    if (opened.store) {
        log.notice("preference store " + file.string());
        // The explicit move is needed because store is a member, and it converts to a pointer to
        // the base class.
        return std::move(opened.store);
    }
    if (!opened.worthRetrying) return std::make_unique<MemoryPreferenceStore>();
    // A file that refuses writing may still be readable. If it is absent or unreadable, stored is
    // empty, the game starts with no values and the log line leaves out the count.
    const auto stored = occupied(file) ? SqlitePreferenceStore::readEntries(file) : std::nullopt;
    const std::string loaded =
        stored ? " (loaded " + std::to_string(stored->size()) + " stored values)" : "";
    log.error("cannot write preferences in " + dataDirectory.string() + " (" + opened.reason +
              "); keeping them in memory and trying again at each save and at quit" + loaded);
    // The opener runs long after this function returns, so it holds its own copies of the path and
    // the log, and it reads the clock at each try to stamp a file found damaged then.
    return std::make_unique<ReopeningPreferenceStore>(
        holding(stored.value_or(std::vector<PreferenceStore::Entry>{})),
        [dataDirectory, log](int waitMs) mutable {
            // A failed try is silent: the first line said saves wait for the file.
            return openFile(dataDirectory, log, std::chrono::system_clock::now(), waitMs).store;
        },
        file.string(), log);
}
