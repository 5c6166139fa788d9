#pragma once

// One frame's input as one line of text, for recordings a person can read and edit:
//
//   NANOS X Y [back] [roll] ACTION...
//
// NANOS is the frame's length in whole nanoseconds, X and Y the stick in plain decimals (as
// short as reads back to the same float). Each action is a word and its arguments, as the
// scenario commands spell them: press PATH, dialog LABEL, dialog-dismiss, ad-close,
// ad-finish OUTCOME, network on|off, ads NETWORK FILL, set-pref KEY VALUE, load SCENE. An
// argument holding a blank, a '"', a '\' or a control character, or an empty one, is written in
// double quotes with C escapes ("Canvas/Play now", "a\"b").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FrameInput.h"

// The longest frame a line may hold: a second.
inline constexpr std::int64_t kLongestInputFrameNanos = 1'000'000'000;

[[nodiscard]] std::string formatFrameInput(const FrameInput& input);

struct FrameInputParse {
    std::optional<FrameInput> input;
    // What was wrong, when there is no input.
    std::string problem;
};

[[nodiscard]] FrameInputParse parseFrameInput(std::string_view line);

// A word as formatFrameInput writes an argument: bare when it can be, quoted otherwise.
[[nodiscard]] std::string quoteWord(std::string_view word);
// Splits a line into words, unquoting the quoted ones; nothing when a quote is left open or an
// escape is unknown.
[[nodiscard]] std::optional<std::vector<std::string>> splitQuotedWords(std::string_view line);
