/*
 * Turns a FrameInput into one line of text and back. The line holds the frame's length, the
 * stick's x and y, the optional back and roll flags, then the actions, each a word followed by its
 * arguments. Both directions read words and argument counts from kSpellings, so they agree on the
 * format. Formatting passes arguments through quoteWord; parsing undoes that with splitQuotedWords
 * before it looks at any meaning.
 */
#include "core/FrameInputText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/WholeNumber.h"

namespace {

using Kind = FrameAction::Kind;

struct ActionSpelling {
    Kind kind;
    std::string_view word;
    // How many of target and value it carries.
    int arguments;
};

// Each kind needs a row, because spellingOf dereferences its search result unchecked. Words must
// differ, be writable without quotes, and not be "back" or "roll", which the parser takes as flags
// first.
constexpr std::array<ActionSpelling, 9> kSpellings{{
    {Kind::PressButton, "press", 1},
    {Kind::AnswerDialog, "dialog", 1},
    {Kind::DismissDialog, "dialog-dismiss", 0},
    {Kind::CloseAd, "ad-close", 0},
    {Kind::FinishAd, "ad-finish", 1},
    {Kind::SetNetwork, "network", 1},
    {Kind::SetAdFill, "ads", 2},
    {Kind::WritePreference, "set-pref", 2},
    {Kind::LoadScene, "load", 1},
}};

const ActionSpelling& spellingOf(Kind kind) {
    return *std::ranges::find(kSpellings, kind, &ActionSpelling::kind);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Takes an unsigned char so that bytes from 0x80 up, as in UTF-8 text, don't turn negative and
// count as control characters.
bool needsQuotes(unsigned char c) { return c <= 0x20 || c == 0x7f || c == '"' || c == '\\'; }

std::string formatStick(float value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::optional<float> parseStick(std::string_view text) {
    const auto value = wholeNumber<float>(text);
    // The finite test is needed for NaN, which would pass the range test because every comparison
    // with it is false.
    if (!value || !std::isfinite(*value) || std::abs(*value) > 1.0f) return std::nullopt;
    return value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

FrameInputParse refuse(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

// An empty word is quoted too; written bare it would vanish on splitting and the next word would
// take its place.
std::string quoteWord(std::string_view word) {
    if (!word.empty() && std::ranges::none_of(word, [](char c) {
            return needsQuotes(static_cast<unsigned char>(c));
        })) {
        return std::string(word);
    }
    std::string quoted = "\"";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Room for the backslash, the x, two digits and the terminating null. The digits are
            // always two, as the splitter expects, so a carriage return becomes \x0d and a digit
            // after it stays separate.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// A blank line gives an empty list, while nullopt means bad quoting. Quotes and backslashes are
// special only in a word that opens with a quote: a"b is taken literally.
std::optional<std::vector<std::string>> splitQuotedWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && isBlank(line[at])) ++at;
        if (at == line.size()) return words;
        std::string word;
        if (line[at] != '"') {
            while (at < line.size() && !isBlank(line[at])) word += line[at++];
            words.push_back(std::move(word));
            continue;
        }
        ++at;
        for (;;) {
            if (at >= line.size()) return std::nullopt;
            const char c = line[at++];
            if (c == '"') break;
            if (c != '\\') {
                word += c;
                continue;
            }
            if (at >= line.size()) return std::nullopt;
            const char escaped = line[at++];
            if (escaped == 'n') {
                word += '\n';
            } else if (escaped == 't') {
                word += '\t';
            } else if (escaped == '"' || escaped == '\\') {
                word += escaped;
            } else if (escaped == 'x' && at + 1 < line.size() && hexDigit(line[at]) >= 0 &&
                       hexDigit(line[at + 1]) >= 0) {
                // Both digits were checked to exist and be hex, so \x41 gives 4 * 16 + 1 = 65, the
                // letter A.
                word += static_cast<char>(hexDigit(line[at]) * 16 + hexDigit(line[at + 1]));
                at += 2;
            } else {
                return std::nullopt;
            }
        }
        // A closing quote ends the word: "a"b would be two words run together.
        if (at < line.size() && !isBlank(line[at])) return std::nullopt;
        words.push_back(std::move(word));
    }
}

// A 16 ms frame with stick 0.5, -1, a roll and a press on Menu/Play Now becomes: 16000000 0.5 -1
// roll press "Menu/Play Now". Ranges are not checked here.
std::string formatFrameInput(const FrameInput& input) {
    std::string line = std::to_string(input.frameNanos);
    for (const float axis : {input.stick.x, input.stick.y}) {
        line += ' ';
        line += formatStick(axis);
    }
    if (input.back) line += " back";
    if (input.roll) line += " roll";
    for (const FrameAction& action : input.actions) {
        const ActionSpelling& spelling = spellingOf(action.kind);
        line += ' ';
        line += spelling.word;
        // Only as many fields as the spelling declares are written, so a value set on a
        // one-argument action is not kept.
        for (int i = 0; i < spelling.arguments; ++i) {
            line += ' ';
            line += quoteWord(i == 0 ? action.target : action.value);
        }
    }
    return line;
}

FrameInputParse parseFrameInput(std::string_view line) {
    const auto words = splitQuotedWords(line);
    if (!words) return refuse("an unclosed quote or an unknown escape");
    if (words->size() < 3) return refuse("a frame needs its length and the stick's x and y");
    FrameInput input;
    const auto nanos = wholeNumber<std::int64_t>((*words)[0]);
    if (!nanos || *nanos <= 0 || *nanos > kLongestInputFrameNanos)
        return refuse("the frame's length is 1 to 1000000000 nanoseconds, not '" + (*words)[0] +
                      "'");
    input.frameNanos = *nanos;
    const auto x = parseStick((*words)[1]);
    const auto y = parseStick((*words)[2]);
    if (!x || !y)
        return refuse("the stick is two numbers from -1 to 1, not '" + (*words)[1] + " " +
                      (*words)[2] + "'");
    input.stick = {*x, *y};

    std::size_t at = 3;
    // Looks only at the current word and steps past it on a match. Calling it for back and then
    // roll fixes their order: in "roll back", back is left over and refused as an unknown action.
    const auto flag = [&](std::string_view word, bool& set) {
        if (at < words->size() && (*words)[at] == word) {
            set = true;
            ++at;
        }
    };
    flag("back", input.back);
    flag("roll", input.roll);
    while (at < words->size()) {
        const std::string& word = (*words)[at++];
        const auto* spelling = std::ranges::find(kSpellings, word, &ActionSpelling::word);
        if (spelling == kSpellings.end()) return refuse("unknown action '" + word + "'");
        // The index is already past the action's word, so the difference counts what remains: "ads
        // plexa" leaves 1 where 2 are needed.
        if (words->size() - at < static_cast<std::size_t>(spelling->arguments))
            return refuse("'" + word + "' takes " + std::to_string(spelling->arguments) +
                          " argument(s)");
        FrameAction action;
        action.kind = spelling->kind;
        // Arguments are taken as they come, even if one spells an action: "press load" presses a
        // target called load. Whether the target or value makes sense is not judged here.
        if (spelling->arguments >= 1) action.target = (*words)[at++];
        if (spelling->arguments >= 2) action.value = (*words)[at++];
        input.actions.push_back(std::move(action));
    }
    return {std::move(input), {}};
}
