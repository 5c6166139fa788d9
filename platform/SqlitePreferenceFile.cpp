#include "platform/SqlitePreferenceFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using OpenError = SqlitePreferenceStore::OpenError;
using OpenResult = SqlitePreferenceStore::OpenResult;

// The line quick_check gives for a row whose value fails the table's type check: the row is
// mistyped, not the file damaged.
constexpr std::string_view kMistypedRowVerdict = "CHECK constraint failed in prefs";
// Enough lines to see past many mistyped rows to any real damage.
constexpr int kIntegrityLines = 200;

// What SQLite answers about the file itself (not a database, inconsistent, a header naming a
// format it does not know) is damage; what it answers about the disk or other processes (busy,
// full, an I/O error, no permission) is not. A refusal to write is judged later, knowing the path.
OpenError classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:
            return OpenError::Damaged;
        default:
            return OpenError::Unavailable;
    }
}

}  // namespace

namespace SqlitePreferenceFile {

OpenResult failure(OpenError error, std::string detail, int code) {
    return {nullptr, error, std::move(detail), code};
}

OpenResult failure(sqlite3* db, int rc) {
    return failure(classify(rc), db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
}

// Damaged when SQLite cannot read the file as a database or finds it inconsistent; rows that only
// fail the type check are left for the store to drop.
std::optional<OpenResult> checkIntegrity(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    const std::string pragma = "PRAGMA quick_check(" + std::to_string(kIntegrityLines) + ")";
    int rc = sqlite3_prepare_v2(db, pragma.c_str(), -1, &raw, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(raw, sqlite3_finalize);
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        std::string text = verdict != nullptr ? verdict : "";
        if (text == "ok" || text.starts_with(kMistypedRowVerdict)) continue;
        // The verdict spans lines; the log wants one.
        std::replace(text.begin(), text.end(), '\n', ' ');
        return failure(OpenError::Damaged, "integrity check: " + text, SQLITE_CORRUPT);
    }
    if (rc != SQLITE_DONE) return failure(db, rc);
    return std::nullopt;
}

// An empty database (a file created but never written) is fine and gets our table; anything else
// must already hold our table with our columns, or the file is not ours to write into.
std::optional<OpenResult> checkSchema(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT (SELECT count(*) FROM sqlite_schema), name, type, pk "
                                "FROM (SELECT 1) LEFT JOIN pragma_table_info('prefs') ORDER BY cid",
                                -1, &raw, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query(raw, sqlite3_finalize);
    std::string columns;
    sqlite3_int64 objects = 0;
    while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
        objects = sqlite3_column_int64(query.get(), 0);
        if (sqlite3_column_type(query.get(), 1) == SQLITE_NULL) continue;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 2));
        columns += std::string(name) + ":" + type + ":" +
                   std::to_string(sqlite3_column_int(query.get(), 3)) + " ";
    }
    if (rc != SQLITE_DONE) return failure(db, rc);
    if (objects == 0 || columns == "key:TEXT:1 value::0 ") return std::nullopt;
    return failure(OpenError::Damaged,
                   columns.empty() ? "no preference table" : "preference table has unknown columns",
                   SQLITE_NOTADB);
}

// Every open goes through a URI so a path is never mistaken for one, whatever SQLite's build
// defaults. '?', '#' and '%' mean something in a URI, so all but plain characters are escaped.
std::string fileUri(const std::filesystem::path& path, std::string_view query) {
    // An empty authority keeps a path starting with "//" from being read as a host name.
    std::string uri = path.is_absolute() ? "file://" : "file:";
    for (const unsigned char c : path.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// Whether this process may write both the file and the directory its journal goes in.
bool writable(const std::filesystem::path& path) {
    const std::filesystem::path directory =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    return ::access(path.c_str(), W_OK) == 0 && ::access(directory.c_str(), W_OK) == 0;
}

// A store must be a plain file: opening a FIFO would wait for a writer, and a device or a socket
// is no database, so either is damage to set aside. A directory in the way is left alone: it may
// hold anything.
std::optional<OpenResult> checkKind(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status))
        return std::nullopt;
    if (std::filesystem::is_directory(status))
        return failure(OpenError::Unavailable, "a directory is in the way", SQLITE_CANTOPEN);
    return failure(OpenError::Damaged, "not a plain file", SQLITE_NOTADB);
}

// A log or journal beside the file: content outside it, or a writer at work.
bool hasCompanions(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path.string() + "-wal", ignored) ||
           std::filesystem::exists(path.string() + "-journal", ignored);
}

// Reads the file through a connection that cannot write and never checkpoints, because a writing
// connection would, on closing, merge or delete the log files of a damaged store, which must be
// kept as they are. Answers only verdicts of damage; anything else is for the real open to judge.
std::optional<OpenResult> inspectWithoutWriting(const std::filesystem::path& path) {
    // Without companions a writing connection leaves the file as it found it, and skipping this
    // saves a read-only connection leaving lock files behind.
    if (!hasCompanions(path)) return std::nullopt;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(fileUri(path, "mode=ro").c_str(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    if (opened != SQLITE_OK) return std::nullopt;
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), SqlitePreferenceStore::kOpenWaitMs);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto failed = checkIntegrity(db.get());
    if (!failed) failed = checkSchema(db.get());
    if (failed && failed->error == OpenError::Damaged) return failed;
    return std::nullopt;
}

}  // namespace SqlitePreferenceFile
