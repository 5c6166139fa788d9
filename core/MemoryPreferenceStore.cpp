/*
 * Keeps preferences in a sorted map, converting between number kinds when a value is read, not
 * when it is written.
 */
#include "core/MemoryPreferenceStore.h"

#include <cmath>

#include "core/StoredNumber.h"

std::int32_t MemoryPreferenceStore::getInt(std::string_view key, std::int32_t fallback) {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // The fallback also serves a key whose stored value yields no int.
    return storedInt(found->second).value_or(fallback);
}

void MemoryPreferenceStore::setInt(std::string_view key, std::int32_t value) {
    // Replaces the old value whole, even one set as a float.
    values_.insert_or_assign(std::string(key), value);
}

float MemoryPreferenceStore::getFloat(std::string_view key, float fallback) {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : storedFloat(found->second);
}

void MemoryPreferenceStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) return;
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    // Looked up by view, so no temporary string is made; a missing key is ignored.
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::deleteAll() { values_.clear(); }

std::vector<PreferenceStore::Entry> MemoryPreferenceStore::entries() {
    std::vector<Entry> result;
    result.reserve(values_.size());
    // Copies, in key order, so later changes to the store do not reach the result.
    for (const auto& [key, value] : values_) result.push_back({key, value});
    return result;
}
