/*
 * Checks the one-line text form of a frame's input in both directions: formatFrameInput writes a
 * line, and parseFrameInput gives back either an input or a problem. A line holds the frame's
 * length in nanoseconds, two stick values, the flags, then the actions with their texts. One test
 * sends inputs through both functions, one pins the exact wording, and one feeds in lines that
 * must be refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/FrameInputText.h"

using Kind = FrameAction::Kind;

// What a recording holds must read back to the very same input: every kind of action, texts
// that need quotes, and stick values whose shortest decimals are long.
TEST(FrameInputTextTest, EveryInputReadsBackAsItWasWritten) {
    const FrameInput inputs[] = {
        {.frameNanos = 16'667'000, .actions = {}},
        {.frameNanos = 1, .stick = {0.70710677f, -0.1f}, .back = true, .roll = true, .actions = {}},
        {.frameNanos = 20'000'000,
         .stick = {1.0f, -1.0f},
         .actions = {{Kind::PressButton, "Canvas/Play Now", ""},
                     {Kind::AnswerDialog, "Terms and \"Conditions\"", ""},
                     {Kind::DismissDialog, "", ""},
                     {Kind::CloseAd, "", ""},
                     {Kind::FinishAd, "failed", ""},
                     {Kind::SetNetwork, "off", ""},
                     {Kind::SetAdFill, "admob", "empty"},
                     {Kind::WritePreference, "key\nwith\\odd\tbytes\x01", "0.65"},
                     {Kind::WritePreference, "", "-3"},
                     {Kind::LoadScene, "USA", ""}}},
    };
    for (const FrameInput& input : inputs) {
        const std::string line = formatFrameInput(input);
        // A raw line break inside a key would split one input over two lines, so it has to be
        // written as an escape.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        const FrameInputParse parsed = parseFrameInput(line);
        ASSERT_TRUE(parsed.input) << line << ": " << parsed.problem;
        EXPECT_EQ(*parsed.input, input) << line;
    }
}

TEST(FrameInputTextTest, LinesReadAsAPersonWouldWriteThem) {
    EXPECT_EQ(formatFrameInput(
                  {.frameNanos = 16'667'000, .stick = {0.5f, -0.25f}, .roll = true, .actions = {}}),
              "16667000 0.5 -0.25 roll");
    // A resting stick is still written as "0 0", because the values are told by their place; a
    // one-word text goes without quotes.
    EXPECT_EQ(formatFrameInput({.frameNanos = 5, .actions = {{Kind::PressButton, "Play", ""}}}),
              "5 0 0 press Play");
    // Small stick values stay plain decimals, never exponents.
    EXPECT_EQ(formatFrameInput({.frameNanos = 5, .stick = {1e-7f, 0.0f}, .actions = {}}),
              "5 0.0000001 0");

    // Leading blanks, tabs, runs of spaces and a trailing carriage return are all accepted, as an
    // edited file may hold them.
    const FrameInputParse edited = parseFrameInput("  16667000\t0 1   back press \"A B\"\r");
    ASSERT_TRUE(edited.input) << edited.problem;
    EXPECT_TRUE(edited.input->back);
    EXPECT_EQ(edited.input->stick.y, 1.0f);
    EXPECT_EQ(edited.input->actions, std::vector<FrameAction>({{Kind::PressButton, "A B", ""}}));
}

TEST(FrameInputTextTest, BrokenLinesAreRefusedWithWhatIsWrong) {
    // Each line is paired with a piece of the problem it must report. A frame may last from 1
    // nanosecond to one second.
    const std::pair<const char*, const char*> cases[] = {
        {"", "length"},
        {"16667000 0", "length"},
        {"0 0 0", "1 to 1000000000"},
        {"-5 0 0", "1 to 1000000000"},
        {"1000000001 0 0", "1 to 1000000000"},
        {"16667000 1.5 0", "stick"},
        {"16667000 nan 0", "stick"},
        {"16667000 0 x", "stick"},
        {"16667000 0 0 jump", "unknown action 'jump'"},
        {"16667000 0 0 press", "'press' takes 1"},
        {"16667000 0 0 ads admob", "'ads' takes 2"},
        {"16667000 0 0 press \"open", "unclosed quote"},
        {"16667000 0 0 press \"a\\q\"", "unknown escape"},
        {"16667000 0 0 press \"a\"b", "unclosed quote"},
        // Flags come before the actions, in their order.
        {"16667000 0 0 roll back", "unknown action 'back'"},
    };
    for (const auto& [line, problem] : cases) {
        const FrameInputParse parsed = parseFrameInput(line);
        EXPECT_FALSE(parsed.input) << line;
        // Only a part is matched, so the wording around it can change freely.
        EXPECT_NE(parsed.problem.find(problem), std::string::npos)
            << line << ": " << parsed.problem;
    }
}
