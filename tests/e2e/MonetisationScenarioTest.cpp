/*
 * Plays scripts through the built game, headless, and checks what it prints about rewarded video
 * and the consent dialog. The script goes in on standard input and the answers come back as lines
 * of output, so a test compares text and never touches the game's objects. Launches made in one
 * test share its scratch directory, which is how a choice made in the first can reach the second.
 */
#include <gmock/gmock.h>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

using ::testing::HasSubstr;
using ::testing::Not;

class MonetisationScenarioTest : public ::testing::Test {
protected:
    BinaryRun run(const std::string& arguments, const std::string& script) {
        return runHeadless(scratch, arguments + " --script -", script);
    }

    TempDirectory scratch;
    std::filesystem::path saves = savesIn(scratch);
};

TEST_F(MonetisationScenarioTest, TheTestScreensRewardedVideoFallsBackToTheDialogThenPays) {
    const BinaryRun result =
        run("--scene AdsTest",
            "ads admob empty\nads plexa empty\nads facebook empty\n"
            "ads adcolony empty\nads chartboost empty\n"
            "frames 60\n"
            "press showRewardedVideoAd\nframes 2\nprint-dialog\n"
            "ads plexa ready\nframes 60\n"
            "press showRewardedVideoAd\nframes 5\nad-finish finished\nframes 5\n"
            "print demoReward\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out,
                HasSubstr("dialog: Ad not available | Sorry rewarded ad not available, please try "
                          "again later. | [Ok]\n"));
    EXPECT_THAT(result.out, HasSubstr("demoReward: Rewarded = 50\n"));
}

TEST_F(MonetisationScenarioTest, ConsentGivenInOneLaunchIsNotAskedAgain) {
    const BinaryRun first = run("", "frames 2\nprint-dialog\ndialog Ok\nprint-dialog\n");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(first.out,
                HasSubstr("dialog: Terms and Conditions | Bullet Guard is a free to play game."));
    EXPECT_THAT(first.out, HasSubstr("dialogs: none\n"));

    const BinaryRun second = run("", "frames 2\nprint-dialog\n");
    EXPECT_EQ(second.exitCode, 0) << second.err;
    // Compared whole: the single print-dialog must be the launch's only output.
    EXPECT_EQ(second.out, "dialogs: none\n");
    EXPECT_THAT(second.err, Not(HasSubstr("error:")));
}
