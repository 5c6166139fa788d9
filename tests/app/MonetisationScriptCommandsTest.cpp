// The scenario commands for dialogs, ad networks and reachability, run on a real headless app.

#include <gmock/gmock.h>

#include <memory>
#include <sstream>

#include "app/CoreScriptCommands.h"
#include "app/GameApp.h"
#include "app/MonetisationScriptCommands.h"
#include "app/ScriptRunner.h"
#include "core/CaptureLogSink.h"
#include "tests/support/ByName.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Each test gets a game of its own, online and with no dialog or ad up, in a fresh temporary
// directory. Scripts act on the game, and tests then compare the printed text, the error text, the
// recorded presses and the game's state.
class MonetisationScriptCommandsTest : public testing::Test {
protected:
    MonetisationScriptCommandsTest() { launch(false); }

    // Replaces the running game. The new one is built before the assignment destroys the old, so
    // both briefly share the directory and the log sink, and a pointer taken from the old game is
    // dead afterwards.
    void launch(bool offline) {
        Options options;
        options.headless = true;
        options.dataDir = directory_.path().string();
        options.offline = offline;
        app = std::make_unique<GameApp>(options, sink);
    }

    // Builds a fresh runner for each script, while the game, out and errors carry over between
    // calls. Returns 0 when the script ran through or quit, ScriptRunner::kBadScript when a line
    // failed.
    int run(const std::string& script) {
        ScriptRunner runner(*app);
        addCoreScriptCommands(runner, *app, out);
        addMonetisationScriptCommands(runner, *app, out);
        std::istringstream in(script);
        return runner.run(in, errors);
    }

    // A dialog whose buttons write their label to `pressed`.
    void showDialog(const std::string& title, const std::vector<std::string>& labels) {
        Dialog dialog{title, title + " message", {}, [this] { pressed.push_back("dismissed"); }};
        // Each callback keeps its own copy of the label, because the vector it came from is gone
        // by the time a script presses the button.
        for (const std::string& label : labels)
            dialog.buttons.push_back({label, [this, label] { pressed.push_back(label); }});
        app->dialogs().show(std::move(dialog));
    }

    // Declared before app, as is the sink, so that both outlive the game that uses them: members
    // are destroyed in reverse order.
    TempDirectory directory_;
    CaptureLogSink sink;
    std::unique_ptr<GameApp> app;
    std::ostringstream out;
    std::ostringstream errors;
    std::vector<std::string> pressed;
};

TEST_F(MonetisationScriptCommandsTest, PrintDialogListsTheOpenDialogsBottomToTop) {
    ASSERT_EQ(run("print-dialog\n"), 0);
    EXPECT_EQ(out.str(), "dialogs: none\n");
    out.str("");
    showDialog("Terms and Conditions", {"Ok", "Terms and Conditions"});
    showDialog("Rate Us", {"Sure", "Not interested"});
    ASSERT_EQ(run("print-dialog\n"), 0);
    EXPECT_EQ(out.str(),
              "dialog: Terms and Conditions | Terms and Conditions message | [Ok] [Terms and "
              "Conditions]\n"
              "dialog: Rate Us | Rate Us message | [Sure] [Not interested]\n");
}

TEST_F(MonetisationScriptCommandsTest, DialogPressesALabelWithSpacesOrDismisses) {
    showDialog("Terms and Conditions", {"Ok", "Terms and Conditions"});
    showDialog("Rate Us", {"Sure", "Not interested"});
    // The extra spaces and the trailing comment must fall away while the space inside the label
    // stays. The press closes Rate Us, the top dialog, which leaves Terms and Conditions for the
    // dismiss.
    ASSERT_EQ(run("dialog   Not interested   # the second button\n"
                  "dialog dismiss\n"),
              0)
        << errors.str();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Not interested", "dismissed"}));
    EXPECT_THAT(app->dialogs().openDialogs(), IsEmpty());
}

TEST_F(MonetisationScriptCommandsTest, SwitchesFillAndReachability) {
    ASSERT_EQ(run("ads facebook empty\nads chartboost empty\nads chartboost ready\nnetwork off\n"),
              0)
        << errors.str();
    EXPECT_EQ(app->ads().fill(AdNetworkId::Facebook), AdFill::Empty);
    EXPECT_EQ(app->ads().fill(AdNetworkId::Chartboost), AdFill::Ready);
    EXPECT_FALSE(app->system().networkReachable());
    ASSERT_EQ(run("network on\n"), 0);
    EXPECT_TRUE(app->system().networkReachable());
}

TEST_F(MonetisationScriptCommandsTest, AdFinishEndsTheShownAdAtTheNextFrame) {
    std::vector<int> rewards;
    app->ads().chartboost().onRewardedVideoCompleted.subscribe(
        this, [&rewards](const std::string&, int amount) { rewards.push_back(amount); });
    app->ads().chartboost().cacheRewardedVideo("Default");
    app->runFrames(60);
    app->ads().chartboost().showRewardedVideo("Default");
    ASSERT_NE(app->ads().shownAd(), nullptr);

    // ad-finish leaves the ad up until a frame runs, hence the frames 1 before the checks.
    ASSERT_EQ(run("ad-finish skipped\nframes 1\n"), 0) << errors.str();
    EXPECT_EQ(app->ads().shownAd(), nullptr);
    EXPECT_THAT(rewards, IsEmpty()) << "a skipped video paid";
}

TEST_F(MonetisationScriptCommandsTest, UsageEventsGoToTheDataDirectory) {
    app->engine().services().analytics.customEvent("Level Status", "User Completed Level No.: ", 2);
    // Read while the game is still running, so the event has to reach the file without a shutdown.
    EXPECT_THAT(TempDirectory::read(directory_.path() / "analytics.jsonl"),
                HasSubstr("\"value\":2"));
}

TEST_F(MonetisationScriptCommandsTest, OfflineLaunchStartsUnreachable) {
    EXPECT_TRUE(app->system().networkReachable());
    launch(true);
    EXPECT_FALSE(app->system().networkReachable());
}

TEST_F(MonetisationScriptCommandsTest, AQuitFromTheGameEndsTheScriptAfterTheFrame) {
    Dialog exit{"Exit Game", "Do you really want to exit this game?", {}, nullptr};
    exit.buttons.push_back({"Yes", [this] { app->system().quit(); }});
    app->dialogs().show(std::move(exit));
    // With the count taken before the script, equality means that none of the five frames ran, and
    // the empty output below means that print-scene was not reached either.
    const std::int64_t before = app->engine().time().frameCount();
    ASSERT_EQ(run("dialog Yes\nframes 5\nprint-scene\n"), 0) << errors.str();
    EXPECT_EQ(app->engine().time().frameCount(), before) << "frames ran after the quit";
    EXPECT_THAT(out.str(), IsEmpty());
}

struct BadLine {
    const char* name;
    const char* line;
    const char* problem;
};

// Two of these lines are well formed and fail on the game's state: the fixture has no ad showing
// and no dialog open. The others fail on a missing, surplus or unknown argument.
const BadLine kBadLines[] = {
    {"unknown network", "ads yahoo ready", "yahoo"},
    {"unknown fill", "ads admob full", "full"},
    {"fill missing", "ads admob", "argument"},
    {"unknown outcome", "ad-finish watched", "watched"},
    {"no ad showing", "ad-finish finished", "no ad is showing"},
    {"unknown reachability", "network maybe", "maybe"},
    {"dialog without a label", "dialog   ", "argument"},
    {"no dialog open", "dialog Ok", "no dialog"},
    {"print-dialog with an argument", "print-dialog all", "argument"},
};

class BadMonetisationLineTest : public MonetisationScriptCommandsTest,
                                public testing::WithParamInterface<BadLine> {};

TEST_P(BadMonetisationLineTest, EndsTheRunNamingTheLine) {
    // The comment counts as a line, so the bad one is the third. network on succeeds silently and
    // print-scene would print, so empty output shows that the run stopped there.
    EXPECT_EQ(run(std::string("# a comment\nnetwork on\n") + GetParam().line + "\nprint-scene\n"),
              ScriptRunner::kBadScript);
    EXPECT_THAT(errors.str(), StartsWith("script line 3: "));
    EXPECT_THAT(errors.str(), HasSubstr(GetParam().problem));
    EXPECT_THAT(out.str(), IsEmpty()) << "ran on after the bad line";
}

INSTANTIATE_TEST_SUITE_P(Lines, BadMonetisationLineTest, testing::ValuesIn(kBadLines), byName);

TEST_F(MonetisationScriptCommandsTest, PressingALabelTheTopDialogLacksNamesItsButtons) {
    showDialog("Rate Us", {"Sure", "Not interested"});
    // Neither button is called Ok, so the command must fail without pressing anything or closing
    // the dialog.
    EXPECT_EQ(run("dialog Ok\n"), ScriptRunner::kBadScript);
    EXPECT_THAT(errors.str(), HasSubstr("[Sure] [Not interested]"));
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_THAT(app->dialogs().openDialogs(), testing::SizeIs(1));
}

}  // namespace
