#include "app/ScriptEcho.h"

#include <cstdio>

namespace {

// The length of the UTF-8 character starting at `at` that a terminal may show as it is, or 0
// for a byte to escape: a control character (C0, DEL, C1) or no valid UTF-8.
std::size_t printableLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x20 || lead == 0x7f) return 0;
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xf0 && lead <= 0xf4  ? 4
                               : lead >= 0xe0                ? 3
                               : lead >= 0xc2 && lead < 0xe0 ? 2
                                                             : 0;
    if (length == 0 || at + length > text.size()) return 0;
    char32_t point = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        point = (point << 6) | (byte(at + i) & 0x3f);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = point >= shortest[length] && point <= 0x10ffff &&
                       (point < 0xd800 || point > 0xdfff) && (point < 0x80 || point > 0x9f);
    return valid ? length : 0;
}

}  // namespace

std::string echoed(std::string_view input) {
    std::string result;
    std::size_t at = 0;
    while (at < input.size() && at < kLongestEcho) {
        if (const std::size_t length = printableLength(input, at)) {
            result.append(input.substr(at, length));
            at += length;
            continue;
        }
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(input[at]));
        result += escape;
        ++at;
    }
    if (at < input.size()) result += "... (" + std::to_string(input.size() - at) + " more bytes)";
    return result;
}
