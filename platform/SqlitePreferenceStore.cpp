#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "core/StoredNumber.h"
#include "platform/SqlitePreferenceFile.h"

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "value NOT NULL CHECK (typeof(value) IN ('integer', 'real'))"
    ") WITHOUT ROWID";

// Marks the file as ours for anyone inspecting it; rewriting it on open doubles as a write probe.
constexpr const char* kStampApplicationId = "PRAGMA application_id = 1111970374";  // "BGPF"

// Long enough to ride out another game instance's write, short enough not to freeze startup or
// the app-quit step.
constexpr int kBusyTimeoutMs = SqlitePreferenceStore::kOpenWaitMs;
// What a write during play may wait for a busy store: a hitch, not a freeze. A write that cannot
// wait longer stays pending and goes with the next one, which, while saves are failing, does not
// wait at all.
constexpr int kPlayBusyTimeoutMs = 50;

using OpenError = SqlitePreferenceStore::OpenError;
using OpenResult = SqlitePreferenceStore::OpenResult;
using SqlitePreferenceFile::checkIntegrity;
using SqlitePreferenceFile::checkKind;
using SqlitePreferenceFile::checkSchema;
using SqlitePreferenceFile::failure;
using SqlitePreferenceFile::fileUri;
using SqlitePreferenceFile::hasCompanions;
using SqlitePreferenceFile::inspectWithoutWriting;
using SqlitePreferenceFile::writable;

// Resets and unbinds a statement on scope exit, so a finished read releases its read transaction
// and no binding outlives the key it points into.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

int bindKey(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
    const char* text = key.empty() ? "" : key.data();
    return sqlite3_bind_text64(statement, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The value in a result column, or nullopt for anything our writes never produce.
std::optional<PreferenceStore::Value> columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(value);
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, column);
            if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
                return std::nullopt;
            }
            return static_cast<float>(value);
        }
        default:
            return std::nullopt;
    }
}

std::vector<PreferenceStore::Entry> readAll(sqlite3_stmt* selectAll, int& rc) {
    StatementUse use(selectAll);
    std::vector<PreferenceStore::Entry> result;
    while ((rc = sqlite3_step(selectAll)) == SQLITE_ROW) {
        auto value = columnValue(selectAll, 1);
        if (!value) continue;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectAll, 0));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(selectAll, 0));
        result.push_back({std::string(text != nullptr ? text : "", size), *value});
    }
    return result;
}

constexpr const char* kSelectAll = "SELECT key, value FROM prefs ORDER BY key";

// Runs a statement that answers no rows; SQLITE_OK when it did.
int step(sqlite3_stmt* statement) {
    StatementUse use(statement);
    const int rc = sqlite3_step(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Makes the store ready to write, and proves it can be written now rather than at the player's
// first settings change.
std::optional<OpenResult> prepareForWriting(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        return failure(OpenError::Unavailable, "the file is read-only", SQLITE_READONLY);
    }
    // WAL appends each commit to one log file and syncs it once, where a rollback journal needs
    // several syncs per write; FULL syncs the log at every commit so a completed write survives a
    // power cut, not only a crash. Preference writes are rare, so the sync cost does not matter.
    // If the file system cannot do WAL, SQLite keeps the rollback journal, which is just as safe.
    int rc = exec(db, "PRAGMA journal_mode = WAL");
    if (rc == SQLITE_OK) rc = exec(db, "PRAGMA synchronous = FULL");
    if (rc != SQLITE_OK) return failure(db, rc);

    rc = exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = exec(db, kCreateTable);
    if (rc == SQLITE_OK) rc = exec(db, kStampApplicationId);
    if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
    if (rc != SQLITE_OK) {
        OpenResult result = failure(db, rc);
        exec(db, "ROLLBACK");
        return result;
    }
    return std::nullopt;
}

std::optional<std::vector<PreferenceStore::Entry>> readOnly(const std::string& uri) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const int opened = sqlite3_open_v2(uri.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    if (opened != SQLITE_OK) return std::nullopt;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), kSelectAll, -1, &statement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> selectAll(statement, sqlite3_finalize);
    int rc = SQLITE_OK;
    auto entries = readAll(selectAll.get(), rc);
    // A damaged page ends the reading; the rows before it are still good to have.
    if (rc != SQLITE_DONE && entries.empty()) return std::nullopt;
    return entries;
}

}  // namespace

void SqlitePreferenceStore::ConnectionCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::open(const std::filesystem::path& path,
                                                              Log log, int busyTimeoutMs) {
    OpenResult result = openChecked(path, log, busyTimeoutMs);
    // SQLite refusing to write a file this process may write: its header asks for more than this
    // SQLite knows, so the file is as good as damaged.
    if (result.error == OpenError::Unavailable && (result.code & 0xff) == SQLITE_READONLY &&
        writable(path)) {
        result.error = OpenError::Damaged;
        result.detail += ", although the file and its directory are writable";
    }
    return result;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::openChecked(
    const std::filesystem::path& path, Log log, int busyTimeoutMs) {
    if (auto odd = checkKind(path)) return std::move(*odd);
    if (auto damaged = inspectWithoutWriting(path)) return std::move(*damaged);
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(fileUri(path, "mode=rwc").c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // SQLite hands back a handle even when opening fails, and it must be closed.
    Connection db(raw);
    if (rc != SQLITE_OK) return failure(db.get(), rc);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);

    if (auto failed = checkIntegrity(db.get())) return std::move(*failed);
    if (auto failed = checkSchema(db.get())) return std::move(*failed);
    if (auto failed = prepareForWriting(db.get())) return std::move(*failed);

    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(path, log, std::move(db)));
    if (const int prepared = store->prepareStatements(); prepared != SQLITE_OK) {
        return failure(store->db_.get(), prepared);
    }
    store->dropMistypedRows(busyTimeoutMs);
    return {std::move(store), OpenError::None, {}, SQLITE_OK};
}

std::optional<std::vector<PreferenceStore::Entry>> SqlitePreferenceStore::readEntries(
    const std::filesystem::path& path) {
    // Immutable reading takes no locks and creates no lock files; it is exact when nothing lives
    // outside the file. With a log beside it, read properly if we can, and as immutable when the
    // lock files cannot be made, missing only what the log holds, which a fallback view can bear.
    if (checkKind(path)) return std::nullopt;
    if (hasCompanions(path)) {
        if (auto entries = readOnly(fileUri(path, "mode=ro"))) return entries;
    }
    return readOnly(fileUri(path, "immutable=1"));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, Log log, Connection db)
    : path_(std::move(path)), log_(log), db_(std::move(db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

int SqlitePreferenceStore::prepareStatements() {
    const std::pair<Statement*, const char*> statements[] = {
        {&select_, "SELECT value FROM prefs WHERE key = ?1"},
        {&upsert_,
         "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&selectAll_, kSelectAll},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        // Kept for the store's lifetime, so SQLite may plan them for reuse.
        const int rc =
            sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

std::optional<PreferenceStore::Value> SqlitePreferenceStore::read(std::string_view key) {
    if (const auto found = pending_.find(key); found != pending_.end()) return found->second;
    if (pendingDeleteAll_) return std::nullopt;
    StatementUse use(select_.get());
    int rc = bindKey(select_.get(), key);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) return columnValue(select_.get(), 0);
    if (rc != SQLITE_DONE) reportFailure("read \"" + std::string(key) + "\"");
    return std::nullopt;
}

void SqlitePreferenceStore::change(std::string_view key, std::optional<Value> value) {
    pending_.insert_or_assign(std::string(key), value);
    saveDuringPlay();
}

void SqlitePreferenceStore::saveDuringPlay() { save(savesFailing_ ? 0 : kPlayBusyTimeoutMs); }

void SqlitePreferenceStore::save(int busyTimeoutMs) {
    sqlite3_busy_timeout(db_.get(), busyTimeoutMs);
    const int rc = writePending();
    // Reads wait as long as a write during play would, whatever this write was allowed.
    sqlite3_busy_timeout(db_.get(), kPlayBusyTimeoutMs);
    if (rc != SQLITE_OK && !savesFailing_) {
        savesFailing_ = true;
        log_.error("preference store " + path_.string() + ": saves are not reaching the disk (" +
                   sqlite3_errstr(rc) +
                   "); keeping them for this run and trying again at the next save and at quit");
    } else if (rc == SQLITE_OK && savesFailing_) {
        savesFailing_ = false;
        log_.notice("preference store " + path_.string() + ": saves reach the disk again");
    }
}

int SqlitePreferenceStore::writePending() {
    if (pending_.empty() && !pendingDeleteAll_) return SQLITE_OK;
    int rc = step(begin_.get());
    if (rc != SQLITE_OK) return rc;
    if (pendingDeleteAll_) rc = step(deleteAll_.get());
    for (auto change = pending_.begin(); rc == SQLITE_OK && change != pending_.end(); ++change)
        rc = writeChange(change->first, change->second);
    if (rc == SQLITE_OK) rc = step(commit_.get());
    if (rc != SQLITE_OK) {
        // A failed commit may already have ended the transaction; rolling back again is harmless.
        step(rollback_.get());
        return rc;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return SQLITE_OK;
}

int SqlitePreferenceStore::writeChange(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* statement = value ? upsert_.get() : delete_.get();
    StatementUse use(statement);
    int rc = bindKey(statement, key);
    if (rc == SQLITE_OK && value) {
        rc = std::holds_alternative<std::int32_t>(*value)
                 ? sqlite3_bind_int(statement, 2, std::get<std::int32_t>(*value))
                 : sqlite3_bind_double(statement, 2, std::get<float>(*value));
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqlitePreferenceStore::dropMistypedRows(int busyTimeoutMs) {
    // Read all before deleting any: a statement stepping over the table must not see it change.
    std::vector<std::string> mistyped;
    {
        StatementUse use(selectAll_.get());
        while (sqlite3_step(selectAll_.get()) == SQLITE_ROW) {
            if (columnValue(selectAll_.get(), 1)) continue;
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(selectAll_.get(), 0));
            mistyped.emplace_back(text != nullptr ? text : "");
        }
    }
    for (const std::string& key : mistyped) {
        log_.error("preference store " + path_.string() + ": dropped \"" + key +
                   "\", whose value is not a 32-bit int or a float");
        pending_.insert_or_assign(key, std::nullopt);
    }
    save(busyTimeoutMs);
}

void SqlitePreferenceStore::take(const Changes& changes, bool deleteAll) {
    if (deleteAll) {
        pending_.clear();
        pendingDeleteAll_ = true;
    }
    for (const auto& [key, value] : changes) pending_.insert_or_assign(key, value);
    saveDuringPlay();
}

void SqlitePreferenceStore::reportFailure(const std::string& action) {
    log_.error("preference store " + path_.string() + ": cannot " + action + ": " +
               sqlite3_errmsg(db_.get()));
}

std::int32_t SqlitePreferenceStore::getInt(std::string_view key, std::int32_t fallback) {
    const auto value = read(key);
    if (!value) return fallback;
    if (const auto number = storedInt(*value)) return *number;
    // Another program wrote a fraction where the game keeps a count.
    if (reportedKeys_.emplace(key).second) {
        log_.error("preference store " + path_.string() + ": \"" + std::string(key) + "\" holds " +
                   std::to_string(std::get<float>(*value)) +
                   ", which is not a whole number; reading " + std::to_string(fallback));
    }
    return fallback;
}

void SqlitePreferenceStore::setInt(std::string_view key, std::int32_t value) { change(key, value); }

float SqlitePreferenceStore::getFloat(std::string_view key, float fallback) {
    const auto value = read(key);
    return value ? storedFloat(*value) : fallback;
}

void SqlitePreferenceStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        log_.error("preference store " + path_.string() + ": refused NaN for \"" +
                   std::string(key) + "\"");
        return;
    }
    change(key, value);
}

void SqlitePreferenceStore::deleteKey(std::string_view key) { change(key, std::nullopt); }

void SqlitePreferenceStore::deleteAll() {
    pending_.clear();
    pendingDeleteAll_ = true;
    saveDuringPlay();
}

std::vector<PreferenceStore::Entry> SqlitePreferenceStore::entries() {
    std::map<std::string, Value, std::less<>> merged;
    if (!pendingDeleteAll_) {
        int rc = SQLITE_OK;
        for (Entry& entry : readAll(selectAll_.get(), rc))
            merged.emplace(std::move(entry.key), entry.value);
        if (rc != SQLITE_DONE) reportFailure("list the keys");
    }
    for (const auto& [key, value] : pending_) {
        if (value) {
            merged.insert_or_assign(key, *value);
        } else {
            merged.erase(key);
        }
    }
    std::vector<Entry> result;
    for (auto& [key, value] : merged) result.push_back({key, value});
    return result;
}

void SqlitePreferenceStore::flush() {
    if (pending_.empty() && !pendingDeleteAll_) return;
    save(kBusyTimeoutMs);
    if (savesFailing_) {
        log_.error("preference store " + path_.string() + ": " +
                   std::to_string(pending_.size() + (pendingDeleteAll_ ? 1 : 0)) +
                   " change(s) never reached the disk");
    }
}
