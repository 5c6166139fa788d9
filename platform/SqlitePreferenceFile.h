#pragma once

// What the preference store learns about its file before and while opening it, without touching
// the rows: whether it is a plain file, a database of ours, whole, writable, and how to name it to
// SQLite. Each check answers a failed open, or nothing when it finds no fault.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SqlitePreferenceStore.h"

struct sqlite3;

namespace SqlitePreferenceFile {

[[nodiscard]] SqlitePreferenceStore::OpenResult failure(SqlitePreferenceStore::OpenError error,
                                                        std::string detail, int code);
// SQLite's own message and verdict for `rc` (damage when it is about the file itself).
[[nodiscard]] SqlitePreferenceStore::OpenResult failure(sqlite3* db, int rc);

[[nodiscard]] std::optional<SqlitePreferenceStore::OpenResult> checkIntegrity(sqlite3* db);
[[nodiscard]] std::optional<SqlitePreferenceStore::OpenResult> checkSchema(sqlite3* db);

// The URI that opens `path` with `query` ("mode=ro", "immutable=1"...).
[[nodiscard]] std::string fileUri(const std::filesystem::path& path, std::string_view query);
[[nodiscard]] bool writable(const std::filesystem::path& path);
[[nodiscard]] std::optional<SqlitePreferenceStore::OpenResult> checkKind(
    const std::filesystem::path& path);
[[nodiscard]] bool hasCompanions(const std::filesystem::path& path);
[[nodiscard]] std::optional<SqlitePreferenceStore::OpenResult> inspectWithoutWriting(
    const std::filesystem::path& path);

}  // namespace SqlitePreferenceFile
