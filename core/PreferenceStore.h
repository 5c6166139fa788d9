#pragma once

// The persistent key/value store that holds everything the game remembers between launches.
// Values are 32-bit integers or floats; a key holds one kind at a time. Read as the other kind,
// an int answers its float and a whole float its int; a fraction read as an int answers the
// default. Every write is durable before the call returns, or, when the
// disk refuses it, still answered for the rest of the run and written as soon as the disk lets.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, float>;

    struct Entry {
        std::string key;
        Value value;
    };

    virtual ~PreferenceStore() = default;

    [[nodiscard]] virtual std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    [[nodiscard]] virtual float getFloat(std::string_view key, float fallback) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    // Every stored key with its value, sorted by key.
    [[nodiscard]] virtual std::vector<Entry> entries() = 0;

    // Writes what the disk refused earlier, waiting for it longer than a frame may: the app-quit
    // step. A store that cannot fail has nothing to do.
    virtual void flush() {}
};
