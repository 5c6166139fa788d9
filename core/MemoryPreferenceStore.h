#pragma once

// A preference store that lives only as long as the process: the fallback when the data
// directory cannot be written, and a fast stand-in for tests. It answers exactly like the SQLite
// store, including refusing NaN floats, so code tested against it behaves the same on disk.

#include <functional>
#include <map>
#include <string>

#include "core/PreferenceStore.h"

class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    MemoryPreferenceStore(const MemoryPreferenceStore&) = delete;
    MemoryPreferenceStore& operator=(const MemoryPreferenceStore&) = delete;

    [[nodiscard]] std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) override;
    void setInt(std::string_view key, std::int32_t value) override;
    [[nodiscard]] float getFloat(std::string_view key, float fallback) override;
    // A NaN leaves the key as it was: the file store cannot hold one.
    void setFloat(std::string_view key, float value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    [[nodiscard]] std::vector<Entry> entries() override;

private:
    // std::string compares bytes as unsigned char, the same order SQLite's BINARY collation uses.
    std::map<std::string, Value, std::less<>> values_;
};
