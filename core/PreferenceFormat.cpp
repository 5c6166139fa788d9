/*
 * Turns preference values and keys into text and values back from it. The decimal point alone
 * carries a value's kind: the writer adds one to whole floats, and the parser looks for it before
 * choosing how to read.
 */
#include "core/PreferenceFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

std::string formatPreference(const PreferenceStore::Value& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
    const float number = std::get<float>(value);
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    // The shortest text for 1.0f is "1", which parsePreference would take for an integer, so it
    // becomes "1.0".
    if (std::isfinite(number) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string formatPreferenceKey(std::string_view key) {
    const auto needsQuotes = [](unsigned char c) {
        return c < 0x20 || c == 0x7f || c == '=' || c == '"' || c == '\\';
    };
    if (!key.empty() && std::ranges::none_of(key, needsQuotes)) return std::string(key);
    std::string quoted = "\"";
    for (const unsigned char c : key) {
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            // Room for the backslash, the x, two hex digits and the closing null: a tab becomes
            // \x09.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

std::optional<PreferenceStore::Value> parsePreference(std::string_view text) {
    const char* end = text.data() + text.size();
    if (text.find('.') != std::string_view::npos) {
        float number = 0.0f;
        const auto [rest, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc() || rest != end || !std::isfinite(number)) return std::nullopt;
        return number;
    }
    std::int32_t integer = 0;
    // Text left over ("12x"), empty text and numbers beyond 32 bits ("3000000000") all give
    // nothing.
    const auto [rest, error] = std::from_chars(text.data(), end, integer);
    if (error != std::errc() || rest != end) return std::nullopt;
    return integer;
}
