#pragma once

// Reads one entry of a content file field by field into a value that already holds the entry's
// defaults. A missing or bad field keeps its default and gives one error line naming the file,
// the entry and the field, so one typo costs only that field:
//
//     LevelContent level;                                  // the defaults
//     const ContentFields fields(entry, place, log);
//     fields.number("timeAloted", level.timeAloted, 1.0f, 3600.0f, "seconds");
//     fields.part("gun").number("min", level.gun.min, 0.0f, 600.0f, "seconds");
//
// Every number is read with its range. `Json` is the JSON library's value type (see
// ContentValue).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ContentPlace.h"
#include "core/ContentValue.h"
#include "core/Log.h"

template <class Json>
class ContentFields {
public:
    using Value = ContentValue<Json>;

    // An entry that is not an object is the one line; its fields then all keep their defaults.
    ContentFields(const Value& entry, ContentPlace place, Log& log)
        : place_(std::move(place)), log_(&log) {
        if (place_.read(log, [&] { entry.expectObject(); })) entry_ = entry;
    }

    // Field `key` as `read` makes it of the field's value, into `into`.
    template <class T, class Read>
    void read(std::string_view key, T& into, Read&& read) const {
        if (entry_) place_.read(*log_, [&] { into = read(entry_->field(key)); });
    }
    // The same for a field that may be left out: a missing one keeps its default silently.
    template <class T, class Read>
    void readIfPresent(std::string_view key, T& into, Read&& read) const {
        if (!entry_) return;
        place_.read(*log_, [&] {
            if (const std::optional<Value> found = entry_->find(key)) into = read(*found);
        });
    }

    void number(std::string_view key, float& into, float lowest, float highest,
                std::string_view unit = {}) const {
        read(key, into,
             [&](const Value& value) { return value.numberFrom(lowest, highest, unit); });
    }
    void wholeNumber(std::string_view key, int& into, int lowest, int highest,
                     std::string_view unit = {}) const {
        read(key, into,
             [&](const Value& value) { return value.wholeNumberFrom(lowest, highest, unit); });
    }
    void text(std::string_view key, std::string& into) const {
        read(key, into, [](const Value& value) { return value.text(); });
    }
    void flag(std::string_view key, bool& into) const {
        read(key, into, [](const Value& value) { return value.flag(); });
    }
    void texts(std::string_view key, std::vector<std::string>& into) const {
        read(key, into, [](const Value& value) { return value.texts(); });
    }

    // The object in field `key`, read field by field in its turn; a missing or bad one is one
    // line, and its fields keep their defaults.
    [[nodiscard]] ContentFields part(std::string_view key) const {
        if (!entry_) return ContentFields(place_, *log_);
        return ContentFields(entry_->field(key), place_, *log_);
    }

    // The elements of the array in field `key` (of `elements`, "ground spots"), each as `read`
    // makes it of the element's value; a bad element is one line and is left out. A missing
    // field is a line when `required`, and leaves `into` as it is either way.
    template <class T, class Read>
    void eachElement(std::string_view key, std::vector<T>& into, std::string_view elements,
                     Read&& read, bool required = true) const {
        if (!entry_ || (!required && !entry_->find(key))) return;
        std::vector<Value> found;
        if (!place_.read(*log_, [&] { found = entry_->field(key).elements(elements); })) return;
        into.clear();
        for (const Value& element : found)
            place_.read(*log_, [&] { into.push_back(read(element)); });
    }

private:
    ContentFields(ContentPlace place, Log& log) : place_(std::move(place)), log_(&log) {}

    // Empty when the entry is not an object.
    std::optional<Value> entry_;
    ContentPlace place_;
    Log* log_;
};
