#pragma once

// One value of a content file, read field by field. A value that is missing, of the wrong kind or
// outside its range throws a ContentError naming its path from the entry being read ("gun.min",
// "guards[2].x"), what was expected there and what was found.
//
// `Json` is the JSON library's value type: the content readers use nlohmann::json. It is a
// parameter so that the engine names no JSON library and only the readers of files link one.

#include <charconv>
#include <climits>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ContentError.h"

template <class Json>
class ContentValue {
public:
    // An entry of a file: error paths start here.
    explicit ContentValue(const Json& value) : value_(&value) {}

    void expectObject() const {
        if (!value_ || !value_->is_object()) fail("an object");
    }

    // The field `key` of this object; a missing one is found as nothing when it is read.
    [[nodiscard]] ContentValue field(std::string_view key) const {
        const std::optional<ContentValue> found = find(key);
        return found ? *found : ContentValue(nullptr, pathTo(key));
    }
    // The field `key` of this object if it has one: for fields with a default.
    [[nodiscard]] std::optional<ContentValue> find(std::string_view key) const {
        expectObject();
        const auto found = value_->find(std::string(key));
        if (found == value_->end()) return std::nullopt;
        return ContentValue(&*found, pathTo(key));
    }

    // Any number T holds: a larger one would not convert.
    template <std::floating_point T>
    [[nodiscard]] T number() const {
        return numberIn<T>(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(),
                           "a number");
    }
    // A number from `lowest` to `highest`, of `unit` ("seconds") when one is given.
    template <std::floating_point T>
    [[nodiscard]] T numberFrom(T lowest, T highest, std::string_view unit = {}) const {
        return numberIn<T>(lowest, highest, "a number" + of(unit) + range(lowest, highest));
    }
    [[nodiscard]] int wholeNumber() const {
        if (!value_ || !value_->is_number_integer() || !fitsInt()) fail("a whole number");
        return value_->template get<int>();
    }
    [[nodiscard]] int wholeNumberFrom(int lowest, int highest, std::string_view unit = {}) const {
        const std::string expected = "a whole number" + of(unit) + range(lowest, highest);
        if (!value_ || !value_->is_number_integer() || !fitsInt()) fail(expected);
        const int number = value_->template get<int>();
        if (number < lowest || number > highest) fail(expected);
        return number;
    }
    [[nodiscard]] bool flag() const {
        if (!value_ || !value_->is_boolean()) fail("true or false");
        return value_->template get<bool>();
    }
    [[nodiscard]] std::string text() const {
        if (!value_ || !value_->is_string()) fail("a string");
        return value_->template get<std::string>();
    }
    // A string that `parse` knows (it answers an empty optional for any other); `expected` lists
    // the words it knows.
    template <class Parse>
    [[nodiscard]] auto word(Parse parse, std::string_view expected) const {
        if (value_ && value_->is_string()) {
            if (auto known = parse(value_->template get<std::string>())) return *known;
        }
        fail(expected);
    }

    // This array's elements, each read by `read` (given a ContentValue); `elements` says what
    // they are ("ground spots").
    template <class Read>
    [[nodiscard]] auto list(std::string_view elements, Read read) const {
        expectArray(elements);
        std::vector<std::invoke_result_t<Read&, const ContentValue&>> result;
        for (std::size_t i = 0; i < value_->size(); ++i)
            result.push_back(
                read(ContentValue(&(*value_)[i], path_ + "[" + std::to_string(i) + "]")));
        return result;
    }
    // This array's elements, each named by its place in it ("boxes[2]"), to be read one by one.
    [[nodiscard]] std::vector<ContentValue> elements(std::string_view what) const {
        return list(what, [](const ContentValue& element) { return element; });
    }
    [[nodiscard]] std::vector<std::string> texts() const {
        return list("strings", [](const ContentValue& value) { return value.text(); });
    }
    // This value as an entry of its own, named by its place: error paths start here again.
    [[nodiscard]] ContentValue entry() const { return {value_, {}}; }
    // This array's elements as entries of their own, read one by one so that a bad one costs
    // only itself.
    [[nodiscard]] std::vector<ContentValue> entries(std::string_view elements) const {
        expectArray(elements);
        std::vector<ContentValue> result;
        for (const Json& element : *value_) result.emplace_back(element);
        return result;
    }

    // For the rules of a content value beyond its JSON kind (a range, a length).
    [[noreturn]] void fail(std::string_view expected) const {
        throw ContentError(path_, expected, found());
    }

private:
    ContentValue(const Json* value, std::string path) : value_(value), path_(std::move(path)) {}

    template <std::floating_point T>
    [[nodiscard]] T numberIn(T lowest, T highest, const std::string& expected) const {
        if (!value_ || !value_->is_number()) fail(expected);
        const double number = value_->template get<double>();
        if (!(number >= lowest && number <= highest)) fail(expected);
        return static_cast<T>(number);
    }
    [[nodiscard]] static std::string of(std::string_view unit) {
        return unit.empty() ? "" : " of " + std::string(unit);
    }
    template <class Number>
    [[nodiscard]] static std::string range(Number lowest, Number highest) {
        return " from " + shortest(lowest) + " to " + shortest(highest);
    }
    template <class Number>
    [[nodiscard]] static std::string shortest(Number number) {
        char text[64];
        // "100000" reads better than "1e+05" in a range.
        const auto [end, error] = [&] {
            if constexpr (std::is_floating_point_v<Number>) {
                if (number > -1e7 && number < 1e7)
                    return std::to_chars(text, text + sizeof text, number,
                                         std::chars_format::fixed);
            }
            return std::to_chars(text, text + sizeof text, number);
        }();
        return std::string(text, error == std::errc() ? end : text);
    }

    void expectArray(std::string_view elements) const {
        if (!value_ || !value_->is_array()) fail("an array of " + std::string(elements));
    }
    [[nodiscard]] bool fitsInt() const {
        if (value_->is_number_unsigned()) return value_->template get<std::uint64_t>() <= INT_MAX;
        const auto number = value_->template get<std::int64_t>();
        return number >= INT_MIN && number <= INT_MAX;
    }
    [[nodiscard]] std::string pathTo(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }
    [[nodiscard]] std::string found() const {
        if (!value_) return "nothing";
        if (value_->is_object()) return "an object";
        if (value_->is_array()) return "an array";
        constexpr std::size_t kShown = 40;
        const std::string shown = value_->dump();
        return shown.size() > kShown ? shown.substr(0, kShown) + "..." : shown;
    }

    // Null for a missing field.
    const Json* value_;
    std::string path_;
};
