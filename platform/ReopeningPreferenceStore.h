#pragma once

// The preference store of a run whose file could not be written at start-up (locked by another
// process past the wait, a full disk, a read-only directory). It answers from memory, keeps every
// change, and tries the file again at each write (without waiting, so no frame stalls) and at
// flush() (waiting as long as a start-up does). Once the file opens, the kept changes are written
// to it, one line says so, and the file store answers from then on.

#include <functional>
#include <memory>
#include <string>

#include "core/Log.h"
#include "core/MemoryPreferenceStore.h"
#include "core/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"

class ReopeningPreferenceStore final : public PreferenceStore {
public:
    // Opens the file store, waiting up to the given milliseconds; nullptr while it cannot.
    using Opener = std::function<std::unique_ptr<SqlitePreferenceStore>(int waitMs)>;

    // `memory` holds what the file still held at start-up; `file` names it in the log.
    ReopeningPreferenceStore(std::unique_ptr<MemoryPreferenceStore> memory, Opener opener,
                             std::string file, Log log);

    [[nodiscard]] std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) override;
    void setInt(std::string_view key, std::int32_t value) override;
    [[nodiscard]] float getFloat(std::string_view key, float fallback) override;
    void setFloat(std::string_view key, float value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    [[nodiscard]] std::vector<Entry> entries() override;
    void flush() override;

    // Whether the file store answers now.
    [[nodiscard]] bool onDisk() const { return file_ != nullptr; }

private:
    // The store that answers: the file once open, memory until then.
    [[nodiscard]] PreferenceStore& current();
    // Keeps a change made while the file is closed, then tries the file without waiting.
    void kept(std::string_view key, std::optional<Value> value);
    void tryFile(int waitMs);

    std::unique_ptr<MemoryPreferenceStore> memory_;
    Opener opener_;
    std::string fileName_;
    Log log_;
    std::unique_ptr<SqlitePreferenceStore> file_;
    SqlitePreferenceStore::Changes changes_;
    bool deleteAll_ = false;
};
