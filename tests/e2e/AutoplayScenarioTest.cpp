// The game playing itself, through the real binary from a fresh data directory: every world's
// levels are won, the same seed plays the same game, and a script reads the level's phase and
// view as the player does.

#include <gmock/gmock.h>

#include <sstream>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The position is the world's number, as in Russia being --world 1 below. The names are passed to
// the binary and used as test names, so their spelling has to match what the binary accepts and
// prints.
const char* const kWorlds[] = {"USA", "Russia", "Maxico", "Brazil", "Argentina", "Turky", "China"};

BinaryRun autoplay(const TempDirectory& scratch, const std::string& arguments) {
    return runHeadless(scratch, "--autoplay " + arguments);
}

// A newline at the end of the text adds no empty last line, so the line counts asserted below are
// the counts of printed lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// One world a case, so that the worlds play side by side.
class AutoplayWorldTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayWorldTest, FromAFreshStartEveryLevelOfTheWorldIsWon) {
    TempDirectory scratch;
    const std::string world = kWorlds[GetParam()];
    // Without a seed argument, the wins must hold for whatever seed the binary takes by itself.
    const BinaryRun result = autoplay(scratch, "--world " + world);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto lines = linesOf(result.out);
    // Six levels and the closing summary. The assert also guards the indexing in the loop, which
    // counts levels from 0 while the output counts from 1.
    ASSERT_EQ(lines.size(), 7u) << result.out;
    for (int level = 0; level < 6; ++level) {
        EXPECT_THAT(
            lines[static_cast<std::size_t>(level)],
            StartsWith("autoplay: " + world + " level " + std::to_string(level + 1) + ": won "))
            << result.out;
    }
    EXPECT_EQ(lines.back(), "autoplay: 6 of 6 levels won");
}

// The range leaves out its end, so it gives 0 to 6, one for each entry of kWorlds; a world added
// there needs a larger end here.
INSTANTIATE_TEST_SUITE_P(Worlds, AutoplayWorldTest, ::testing::Range(0, 7),
                         [](const auto& info) { return std::string(kWorlds[info.param]); });

TEST(AutoplayScenarioTest, TheSameSeedPlaysTheSameGameAndTheWorldIsNamedOrNumbered) {
    // Each run gets a directory of its own, because saves left by the first game could change the
    // second and hide whether the seed alone decides it.
    TempDirectory first;
    TempDirectory second;
    const BinaryRun byName = autoplay(first, "--seed 7 --world Russia");
    const BinaryRun byNumber = autoplay(second, "--seed 7 --world 1");
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, byNumber.out);

    TempDirectory third;
    // An unknown world is an error with exit code 2 and a message on stderr, not a fall back to
    // another world.
    const BinaryRun nowhere = autoplay(third, "--world Atlantis");
    EXPECT_EQ(nowhere.exitCode, 2);
    EXPECT_THAT(nowhere.err, HasSubstr("no world 'Atlantis' to play"));
}

TEST(AutoplayScenarioTest, AScriptReadsThePhaseAndTheLevelAsTheyChange) {
    TempDirectory scratch;
    // The script is fed through standard input, which "-" selects. It prints before any level is
    // loaded, right after loading, once the briefing has been pressed away, when play starts, and
    // after the player has walked for 1.05 seconds and waited 9 more.
    const BinaryRun result = runHeadless(scratch, "--script -",
                                         "print-phase\n"
                                         "print-level\n"
                                         "set-pref SelectedLevel 1\n"
                                         "load USA\n"
                                         "print-phase\n"
                                         "seconds 2\n"
                                         "press briefing\n"
                                         "frames 2\n"
                                         "print-phase\n"
                                         "press displayTimerScript\n"
                                         "print-level\n"
                                         "move 0 -1\n"
                                         "seconds 1.05\n"
                                         "move 0 0\n"
                                         "seconds 9\n"
                                         "print-phase\n"
                                         "print-level\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = linesOf(result.out);
    // One line for each of the seven print commands, in script order, so the indexes below follow
    // the script.
    ASSERT_EQ(lines.size(), 7u) << result.out;
    EXPECT_EQ(lines[0], "phase: none");
    EXPECT_EQ(lines[1], "level: none");
    EXPECT_EQ(lines[2], "phase: loading");
    EXPECT_EQ(lines[3], "phase: objective");
    EXPECT_THAT(lines[4], StartsWith("level: world 0 level 1 phase play outcome none time-left "));
    // No frame runs between the press that starts play and this print, so the play clock still
    // stands at zero.
    EXPECT_THAT(lines[4], HasSubstr(" play 0.000 player "));
    EXPECT_EQ(lines[5], "phase: won");
    EXPECT_THAT(lines[6], HasSubstr(" phase won outcome blocked-by-player "));
}
