/*
 * Feeds argument lists to `parseCommandLine` and checks the options or the error message that
 * comes back. The result is a variant, and reading the alternative it does not hold throws, so the
 * tests usually assert which one is there first. Refusals are compared with their full text, so a
 * message reworded in the parser has to be reworded here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// The list holds the options alone, with no program name in front. An empty list gives a count of
// 0 and possibly a null pointer, so the count has to be checked before the data is read.
std::variant<Options, CommandLineError> parse(std::vector<const char*> args) {
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLineTest, ReadsEveryOption) {
    const auto parsed =
        parse({"--headless", "--frames", "60", "--frame-ms", "20", "--seed", "9", "--data-dir",
               "/tmp/saves", "--offline", "--scene", "AdsTest", "--script", "-", "--fullscreen"});
    // The streamed message is evaluated only when the assertion fails, so reading the error here
    // does not throw on success.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed))
        << std::get<CommandLineError>(parsed).message;
    const Options& options = std::get<Options>(parsed);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 60);
    EXPECT_EQ(options.frameMs, 20.0);
    EXPECT_EQ(options.seed, 9u);
    EXPECT_EQ(options.dataDir, "/tmp/saves");
    EXPECT_TRUE(options.offline);
    EXPECT_EQ(options.scene, "AdsTest");
    EXPECT_EQ(options.script, "-");
    EXPECT_TRUE(options.fullscreen);
    // Needs a call of its own: `--screenshot` refuses the `--headless` and `--script` given above.
    // `--replay` is parsed apart for the same reason, but does accept `--headless`.
    const auto pictured = parse({"--frames", "3", "--screenshot", "shot.png"});
    ASSERT_TRUE(std::holds_alternative<Options>(pictured));
    EXPECT_EQ(std::get<Options>(pictured).screenshot, "shot.png");
    const auto recorded = parse({"--record", "run.rec", "--script", "-"});
    ASSERT_TRUE(std::holds_alternative<Options>(recorded));
    EXPECT_EQ(std::get<Options>(recorded).record, "run.rec");
    const auto replayed = parse({"--replay", "run.rec", "--headless"});
    ASSERT_TRUE(std::holds_alternative<Options>(replayed));
    EXPECT_EQ(std::get<Options>(replayed).replay, "run.rec");

    // No assertion comes first here: if an empty command line were refused, `std::get` would throw
    // and the test would fail that way.
    const Options defaults = std::get<Options>(parse({}));
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.frameMs, 16.667);
    // No frame count differs from a count of 0, which `--frames` accepts.
    EXPECT_FALSE(defaults.frames.has_value());
}

TEST(CommandLineTest, RejectsBadInputWithAMessageNamingIt) {
    const std::string kScreenshotNeeds =
        "--screenshot takes its picture after --frames N in a window: give --frames, and neither "
        "--headless nor --script (a script has its own screenshot command)";
    const std::string kReplayAlone =
        "--replay starts as its recording did and plays all of it: give none of --record, "
        "--script, --autoplay, --scene, --frames, --seed or --offline with it";
    // An empty value counts as a missing one, as for `--replay` and `--data-dir`. The `--offline`
    // row puts `--replay` last, to show that the clash is found in either order. In the `--frames
    // -3` row the text after the option is taken as its value despite the dash, so the complaint
    // is about the number.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--record"}, "--record needs a value"},
        {{"--replay", ""}, "--replay needs a value"},
        {{"--replay", "a.rec", "--record", "b.rec"}, kReplayAlone},
        {{"--replay", "a.rec", "--script", "-"}, kReplayAlone},
        {{"--replay", "a.rec", "--autoplay"}, kReplayAlone},
        {{"--replay", "a.rec", "--seed", "4"}, kReplayAlone},
        {{"--offline", "--replay", "a.rec"}, kReplayAlone},
        {{"--frames", "-3"}, "--frames takes a whole number of frames, 0 or more, not '-3'"},
        {{"--frames", "12x"}, "--frames takes a whole number of frames, 0 or more, not '12x'"},
        {{"--seed", "-1"}, "--seed takes a whole number, 0 or more, not '-1'"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", "a.png"}, kScreenshotNeeds},
        {{"--screenshot", "a.png", "--frames", "5", "--headless"}, kScreenshotNeeds},
        {{"--screenshot", "a.png", "--frames", "5", "--script", "-"}, kScreenshotNeeds},
        {{"--world", "USA"}, "--world chooses the world --autoplay plays: give --autoplay too"},
        {{"--autoplay", "--script", "-"},
         "--autoplay and --script both play the game: give one of them"},
    };
    for (const auto& [args, message] : cases) {
        const auto parsed = parse(args);
        // Stops at the first list wrongly accepted, since the next line could not read its error;
        // a wrong message alone lets the remaining rows run.
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << message;
        EXPECT_EQ(std::get<CommandLineError>(parsed).message, message);
    }
}

// Each number the command line takes, at and beyond the ends of its range.
TEST(CommandLineTest, KeepsNumbersInTheirRanges) {
    // Ends inside the open quote; each row adds the value as typed and the closing quote, so 1e10
    // must not come back as 10000000000.
    const std::string frameMs = "--frame-ms takes a number of milliseconds from 0.1 to 1000, not '";
    // 0.09 and 1000.5 lie just outside the two ends. "nan" compares false with both limits, so a
    // check that only looks for values below or above them would let it in. The twenty nines,
    // about 1e20, exceed the largest unsigned 64-bit number, about 1.8e19, and must be refused,
    // not wrapped or clamped.
    const std::vector<std::pair<std::vector<const char*>, std::string>> refused = {
        {{"--frame-ms", "0"}, frameMs + "0'"},
        {{"--frame-ms", "nan"}, frameMs + "nan'"},
        {{"--frame-ms", "inf"}, frameMs + "inf'"},
        {{"--frame-ms", "1e-7"}, frameMs + "1e-7'"},
        {{"--frame-ms", "0.09"}, frameMs + "0.09'"},
        {{"--frame-ms", "1000.5"}, frameMs + "1000.5'"},
        {{"--frame-ms", "1e10"}, frameMs + "1e10'"},
        {{"--frame-ms", "1e30"}, frameMs + "1e30'"},
        {{"--frames", "99999999999999999999"},
         "--frames takes a whole number of frames, 0 or more, not '99999999999999999999'"},
        {{"--seed", "99999999999999999999"},
         "--seed takes a whole number, 0 or more, not '99999999999999999999'"},
    };
    for (const auto& [args, message] : refused) {
        const auto parsed = parse(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << message;
        EXPECT_EQ(std::get<CommandLineError>(parsed).message, message);
    }
    // Both ends belong to the range.
    for (const char* accepted : {"0.1", "1000", "16.667"}) {
        const auto parsed = parse({"--frame-ms", accepted});
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << accepted;
        EXPECT_EQ(std::get<Options>(parsed).frameMs, std::stod(accepted));
    }
    // Ties the help text to the limits tested above. The match includes the column spacing, so
    // realigning the help breaks it too.
    EXPECT_NE(usageText().find("--frame-ms MS      length of a headless frame in milliseconds, 0.1 "
                               "to 1000"),
              std::string::npos);
}
