/*
 * Launches the real binary with different options, scripts and saved data, and checks its exit
 * code, its two output streams and the files it leaves behind. Every test goes through one fixture
 * whose directory outlives the single launch, so a test can prepare the saves first, launch again
 * on the same saves, or look at the files afterwards. Rejected input is expected to end in exit
 * code 2 with a message that names the problem.
 */
#include <gmock/gmock.h>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

class LaunchTest : public ::testing::Test {
protected:
    // Calls within one test share `scratch`, and so the same store. `script` is the text that
    // `--script -` reads, and stays empty for launches that take none.
    BinaryRun run(const std::string& arguments, const std::string& script = "") {
        return runHeadless(scratch, arguments, script);
    }

    TempDirectory scratch;
    // Must stay declared after `scratch`: members are initialised in declaration order, and this
    // one is computed from it.
    std::filesystem::path saves = savesIn(scratch);
};

TEST_F(LaunchTest, HeadlessFramesRunAndExitCleanly) {
    const BinaryRun result = run("--frames 60");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(saves / "prefs.sqlite3"));
}

TEST_F(LaunchTest, PreferencesSurviveIntoTheNextLaunch) {
    ASSERT_EQ(run("--script -", "set-pref TotalCoinsEarned 250\nset-pref Vol 0.25\n").exitCode, 0);
    const BinaryRun second = run("--script -", "print-prefs\n");
    EXPECT_EQ(second.exitCode, 0) << second.err;
    // The exact match also shows that a launch which runs no frames adds no preferences of its
    // own.
    EXPECT_EQ(second.out, "TotalCoinsEarned=250\nVol=0.25\n");
}

TEST_F(LaunchTest, ADamagedStoreIsMovedAsideAndTheGameStarts) {
    // No launch has made the directory yet, so the test has to before it can plant the bad file.
    std::filesystem::create_directories(saves);
    TempDirectory::write(saves / "prefs.sqlite3", "this is not a preference store");
    const BinaryRun result = run("--script -", "set-pref SelectedLevel 2\nprint-prefs\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "SelectedLevel=2\n");
    EXPECT_THAT(result.err,
                HasSubstr("error: preference store " + (saves / "prefs.sqlite3").string()));
    EXPECT_THAT(result.err, HasSubstr("prefs.sqlite3.damaged-"));
    // What follows the `damaged-` prefix is not fixed, so the copies are found by prefix and
    // counted. Exactly one must exist, with its bytes unchanged, which shows the file was moved
    // and not rewritten or dropped.
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) {
            ++moved;
            EXPECT_EQ(TempDirectory::read(entry.path()), "this is not a preference store");
        }
    }
    EXPECT_EQ(moved, 1);
}

TEST_F(LaunchTest, BadOptionsAndScriptsExitWithTwo) {
    const BinaryRun badOption = run("--frames lots");
    EXPECT_EQ(badOption.exitCode, 2);
    EXPECT_THAT(badOption.err, StartsWith("bullet-guard: --frames takes a whole number"));

    const BinaryRun badScene = run("--scene Atlantis --frames 1");
    EXPECT_EQ(badScene.exitCode, 2);
    EXPECT_THAT(badScene.err, HasSubstr("no scene 'Atlantis'"));

    const BinaryRun badLine = run("--script -", "frames 1\nprint-scene\nteleport\n");
    EXPECT_EQ(badLine.exitCode, 2);
    EXPECT_EQ(badLine.out, "scene: MainMenu\n");
    EXPECT_THAT(badLine.err, HasSubstr("script line 3: unknown command 'teleport'"));

    const BinaryRun missingScript = run("--script " + (scratch.path() / "none.txt").string());
    EXPECT_EQ(missingScript.exitCode, 2);
}

// Numbers beyond their ranges and inputs that are not scripts: each a clear line and exit 2, not
// a hang, an overflow or a run that reads nothing and succeeds.
TEST_F(LaunchTest, OutOfRangeNumbersAndNonScriptsExitWithTwo) {
    std::filesystem::create_directories(scratch.path() / "scripts");
    // This and `seconds` end in an open quote, so each row adds its own value and the closing
    // quote.
    const std::string frameMs =
        "bullet-guard: --frame-ms takes a number of milliseconds from 0.1 "
        "to 1000, not '";
    const std::string seconds = "script line 1: seconds takes a number from 0 to 10000000, not '";
    // The values fail in different ways: 1e300 is too large for a float while 3.4e38 still just
    // fits one, twenty nines exceed 64 bits, and 70 * 1024 = 71680 characters pass the limit of
    // 65536.
    const struct {
        std::string arguments;
        std::string script;
        std::string message;
    } cases[] = {
        {"--frame-ms 1e10 --frames 1", "", frameMs + "1e10'"},
        {"--frame-ms 1e30 --frames 1", "", frameMs + "1e30'"},
        {"--frame-ms 1e-7 --frames 1", "", frameMs + "1e-7'"},
        {"--script -", "seconds 1e300\n", seconds + "1e300'"},
        {"--script -", "seconds 3.4e38\n", seconds + "3.4e38'"},
        {"--script -", "seconds 99999999999999999999\n", seconds + "99999999999999999999'"},
        {"--script -", "frames 99999999999\n",
         "script line 1: frames takes a whole number from 0 to 1000000000, not '99999999999'"},
        {"--script -", "print-scene " + std::string(70 * 1024, 'x') + "\n",
         "script line 1: longer than 65536 characters"},
        {"--script " + (scratch.path() / "scripts").string(), "",
         "bullet-guard: cannot read script " + (scratch.path() / "scripts").string() +
             ": it is a directory"},
    };
    for (const auto& c : cases) {
        const BinaryRun result = run(c.arguments, c.script);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_THAT(result.err, HasSubstr(c.message));
        // Even the overlong `print-scene` line must print nothing, so it is refused whole and not
        // cut to the limit and run.
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(LaunchTest, StartsInASceneGivenByNameOrIndex) {
    for (const char* scene : {"MainMenu", "0"}) {
        const BinaryRun result =
            run(std::string("--scene ") + scene + " --script -", "print-scene\n");
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "scene: MainMenu\n");
    }
}
