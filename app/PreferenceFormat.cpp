/*
 * Turns preference values into text and back; on reading, a decimal point selects float over
 * integer.
 */
#include "app/PreferenceFormat.h"

#include <array>
#include <charconv>
#include <cmath>

std::string formatPreference(const PreferenceStore::Value& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
    const float number = std::get<float>(value);
    std::array<char, 64> buffer{};
    // Without a precision, to_chars gives the shortest digits that read back as the same float.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    // A float of 2 comes out as "2" and gets ".0", or it would be read back as an integer.
    if (std::isfinite(number) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::optional<PreferenceStore::Value> parsePreference(std::string_view text) {
    const char* end = text.data() + text.size();
    if (text.find('.') != std::string_view::npos) {
        float number = 0.0f;
        const auto [rest, error] = std::from_chars(text.data(), end, number);
        // The whole text must be used up, so "1.5x" is refused.
        if (error != std::errc() || rest != end || !std::isfinite(number)) return std::nullopt;
        return number;
    }
    std::int32_t integer = 0;
    const auto [rest, error] = std::from_chars(text.data(), end, integer);
    if (error != std::errc() || rest != end) return std::nullopt;
    return integer;
}
