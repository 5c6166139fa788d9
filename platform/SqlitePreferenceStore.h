#pragma once

// The game's preference store on disk: one SQLite file holding one table of key/value rows.
// Every write is a transaction synced before the call returns, so a crash or power cut keeps
// every completed write. A write the disk refuses (full, locked by another process for longer
// than a frame may wait, an I/O error) is kept and answered for the rest of the run, and written
// with the next write or at flush(); the log says once that saves stopped reaching the disk and
// once that they reach it again. A read that fails answers the caller's default. Rows of a kind
// the store never writes are dropped at opening, one error line each; a whole float read as an
// int is that int, and a fraction read as an int answers the default with one line. Use it from one
// thread at a time.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/Log.h"
#include "core/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePreferenceStore final : public PreferenceStore {
public:
    enum class OpenError {
        None,
        Damaged,      // not an SQLite database, corrupted, or lacking a usable table of ours
        Unavailable,  // cannot be created, opened or written; the file itself may be fine
    };

    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // set exactly when error is None
        OpenError error = OpenError::None;
        std::string detail;  // SQLite's reason when opening failed
        int code = 0;        // SQLite's result code when opening failed
    };

    // Changes a caller kept while the file could not be written: a value, or nothing for a
    // deleted key.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    // The longest an open waits for a store another process holds, unless told otherwise.
    static constexpr int kOpenWaitMs = 2000;

    // Opens the store at path for reading and writing, creating the file when missing, waiting
    // up to `busyTimeoutMs` for another process's lock. A FIFO, device or socket at path is
    // damage (a directory only in the way), and so is a header SQLite refuses to read or, on a
    // file this process may write, to write. Later write failures are logged; the sink behind log
    // must outlive the store.
    [[nodiscard]] static OpenResult open(const std::filesystem::path& path, Log log,
                                         int busyTimeoutMs = kOpenWaitMs);

    // Every entry of an existing store that can still be read, without writing anything (up to a
    // damaged page); nullopt when nothing can be read or the path is not a plain file.
    [[nodiscard]] static std::optional<std::vector<Entry>> readEntries(
        const std::filesystem::path& path);

    // Writes `changes` over what the file holds (after deleting every row when `deleteAll`), as
    // one transaction, or keeps them pending as any write the disk refuses.
    void take(const Changes& changes, bool deleteAll);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    [[nodiscard]] std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) override;
    void setInt(std::string_view key, std::int32_t value) override;
    [[nodiscard]] float getFloat(std::string_view key, float fallback) override;
    // A NaN is refused and logged (SQLite would store it as NULL); the key keeps its value.
    void setFloat(std::string_view key, float value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    [[nodiscard]] std::vector<Entry> entries() override;
    void flush() override;

private:
    struct ConnectionCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    SqlitePreferenceStore(std::filesystem::path path, Log log, Connection db);
    [[nodiscard]] static OpenResult openChecked(const std::filesystem::path& path, Log log,
                                                int busyTimeoutMs);
    [[nodiscard]] int prepareStatements();
    [[nodiscard]] std::optional<Value> read(std::string_view key);
    // Records a change (nothing for a deleted key) and tries to write every pending one.
    void change(std::string_view key, std::optional<Value> value);
    // Writes every pending change, waiting up to `busyTimeoutMs` for a store another process
    // holds, and says when saves stop or start reaching the disk.
    void save(int busyTimeoutMs);
    void saveDuringPlay();
    // Every pending change in one transaction; SQLite's result.
    [[nodiscard]] int writePending();
    [[nodiscard]] int writeChange(const std::string& key, const std::optional<Value>& value);
    void dropMistypedRows(int busyTimeoutMs);
    void reportFailure(const std::string& action);

    std::filesystem::path path_;
    Log log_;
    // Declared before the statements so it is closed after they are finalized.
    Connection db_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement selectAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;

    // Changes the disk has not taken yet, by key; nothing for a deleted key. After deleteAll()
    // the rows on disk count as gone until it is written.
    Changes pending_;
    bool pendingDeleteAll_ = false;
    bool savesFailing_ = false;
    // Keys whose fractional value an int read has already reported.
    std::set<std::string, std::less<>> reportedKeys_;
};
