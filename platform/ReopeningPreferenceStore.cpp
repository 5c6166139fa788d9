/*
 * Works from memory until the file store opens, then passes every call straight to the file for
 * good. In memory mode a write updates memory_, is noted in changes_ and then calls tryFile(),
 * which hands all noted changes to the file store and drops the memory one. Exactly one of the two
 * stores is therefore in use between calls.
 */
#include "platform/ReopeningPreferenceStore.h"

#include <cmath>
#include <utility>

ReopeningPreferenceStore::ReopeningPreferenceStore(std::unique_ptr<MemoryPreferenceStore> memory,
                                                   Opener opener, std::string file, Log log)
    : memory_(std::move(memory)),
      opener_(std::move(opener)),
      fileName_(std::move(file)),
      log_(log) {}

PreferenceStore& ReopeningPreferenceStore::current() {
    if (file_) return *file_;
    return *memory_;
}

std::int32_t ReopeningPreferenceStore::getInt(std::string_view key, std::int32_t fallback) {
    return current().getInt(key, fallback);
}

float ReopeningPreferenceStore::getFloat(std::string_view key, float fallback) {
    return current().getFloat(key, fallback);
}

std::vector<PreferenceStore::Entry> ReopeningPreferenceStore::entries() {
    return current().entries();
}

void ReopeningPreferenceStore::setInt(std::string_view key, std::int32_t value) {
    if (file_) return file_->setInt(key, value);
    // Memory is updated before kept(), because kept() may switch to the file and destroy memory_.
    memory_->setInt(key, value);
    kept(key, value);
}

void ReopeningPreferenceStore::setFloat(std::string_view key, float value) {
    if (file_) return file_->setFloat(key, value);
    // Refused as the file store refuses it.
    if (std::isnan(value)) return;
    memory_->setFloat(key, value);
    kept(key, value);
}

void ReopeningPreferenceStore::deleteKey(std::string_view key) {
    if (file_) return file_->deleteKey(key);
    memory_->deleteKey(key);
    kept(key, std::nullopt);
}

void ReopeningPreferenceStore::deleteAll() {
    if (file_) return file_->deleteAll();
    memory_->deleteAll();
    // Earlier changes no longer matter after a wipe. Setting a, deleting all, then setting b
    // leaves only b noted plus the flag, a count of 2.
    changes_.clear();
    deleteAll_ = true;
    tryFile(0);
}

void ReopeningPreferenceStore::kept(std::string_view key, std::optional<Value> value) {
    // Keyed by name, so three writes to one key count as one change and the last wins; an empty
    // value stands for a deletion.
    changes_.insert_or_assign(std::string(key), value);
    tryFile(0);
}

void ReopeningPreferenceStore::tryFile(int waitMs) {
    file_ = opener_(waitMs);
    if (!file_) return;
    const std::size_t count = changes_.size() + (deleteAll_ ? 1 : 0);
    // The noted changes already include the write that led here, so the caller has nothing left to
    // repeat.
    file_->take(changes_, deleteAll_);
    changes_.clear();
    deleteAll_ = false;
    memory_.reset();
    log_.notice("preference store " + fileName_ + ": saves reach the disk again; wrote the " +
                std::to_string(count) + " change(s) kept in memory");
}

void ReopeningPreferenceStore::flush() {
    if (file_) return file_->flush();
    // Values preloaded from the file are not changes, so a run that only read them has nothing to
    // save and logs no error.
    if (changes_.empty() && !deleteAll_) return;
    // Saves try with a wait of 0 so as not to hold up the game; a flush can afford the full
    // opening wait.
    tryFile(SqlitePreferenceStore::kOpenWaitMs);
    if (file_) return file_->flush();
    // The changes stay noted, so a later save or flush tries them again.
    log_.error("preference store " + fileName_ + ": " +
               std::to_string(changes_.size() + (deleteAll_ ? 1 : 0)) +
               " change(s) never reached the disk");
}
