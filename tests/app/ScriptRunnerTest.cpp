/*
 * Feeds short text scripts through a ScriptRunner into a headless game, then checks the result,
 * the printed text and the state the game is left in. The game starts first, in a temporary data
 * directory; the runner is built on it and gets the core commands, which print to a stream the
 * tests read. A failing line ends the run with kBadScript and a message on a second stream. Runner
 * and streams last for the whole test, so a test that runs several scripts clears the streams it
 * compares.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "app/CoreScriptCommands.h"
#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "app/StopSignal.h"
#include "core/Behaviour.h"
#include "core/CaptureLogSink.h"
#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/TextLabel.h"
#include "platform/SqlitePreferenceStore.h"
#include "saved_state/PreferenceKeys.h"
#include "tests/support/TempDirectory.h"

// Counts the frames it sees.
class FrameCounter : public Behaviour {
public:
    // Holds a reference so that the test can read the count afterwards; the integer must stay
    // alive for as long as the game runs frames.
    explicit FrameCounter(int& frames) : frames_(frames) {}
    void update() override { ++frames_; }

private:
    int& frames_;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    // The body runs once all members are built, so it may hand over out although out is declared
    // below runner.
    ScriptRunnerTest() { addCoreScriptCommands(runner, *app, out); }

    // Called from app's own initialiser, when later members do not exist yet: it can use directory
    // and sink because they are declared above app.
    std::unique_ptr<GameApp> startApp() {
        Options options;
        options.headless = true;
        options.dataDir = directory.path().string();
        return std::make_unique<GameApp>(options, sink);
    }

    int run(const std::string& script) {
        std::istringstream in(script);
        return runner.run(in, errors);
    }

    TempDirectory directory;
    CaptureLogSink sink;
    std::unique_ptr<GameApp> app = startApp();
    ScriptRunner runner{*app};
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(ScriptRunnerTest, PrintsScenesObjectsAndPreferences) {
    Engine& engine = app->engine();
    auto& label = engine.createObject("timerText").add<TextLabel>();
    label.text = "Time Left: 01:05";
    engine.createObject("pauseScreen").setActive(false);

    // A label prints its text, other objects print whether they are active, and a missing object
    // is no error. Preferences come out sorted by name, not in the order they were set:
    // SelectedWorld before Vol.
    EXPECT_EQ(run("# a comment line\n"
                  "\n"
                  "print-scene\n"
                  "print storeScript   # trailing comment\n"
                  "print timerText\n"
                  "print pauseScreen\n"
                  "print nothingHere\n"
                  "set-pref Vol 0.5\n"
                  "set-pref SelectedWorld 3\n"
                  "print-prefs\n"),
              0)
        << errors.str();
    EXPECT_EQ(out.str(),
              "scene: MainMenu\n"
              "storeScript: active\n"
              "timerText: Time Left: 01:05\n"
              "pauseScreen: inactive\n"
              "nothingHere: missing\n"
              "SelectedWorld=3\n"
              "Vol=0.5\n");
}

TEST_F(ScriptRunnerTest, RunsFramesAndRealSecondsAndPressesButtons) {
    int presses = 0;
    app->engine().createObject("resumeGameplay").add<Button>().bind([&] { ++presses; });
    app->engine().time().setTimeScale(0.01f);
    // One real second is 60 frames of 16.667 ms, whatever the time scale.
    EXPECT_EQ(run("frames 2\nseconds 1\npress resumeGameplay\npress resumeGameplay\n"), 0)
        << errors.str();
    // The 2 frames asked for plus 60 for the second; pressing a button runs none.
    EXPECT_EQ(app->engine().time().frameCount(), 62);
    EXPECT_EQ(presses, 2);
}

TEST_F(ScriptRunnerTest, LoadsScenesAsTheGameDoes) {
    EXPECT_EQ(run("load 0\nprint-scene\nload MainMenu\nprint storeScript\n"), 0) << errors.str();
    EXPECT_EQ(out.str(), "scene: MainMenu\nstoreScript: active\n");
    const auto& objects = app->engine().objects();
    // The menu has been loaded twice since the start. Exactly one bank may be left: neither a copy
    // from each load nor none at all.
    EXPECT_EQ(std::ranges::count_if(
                  objects, [](const auto& object) { return object->name() == "storeScript"; }),
              1)
        << "the reloaded menu's bank removed itself";
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunBeforeTheRest) {
    EXPECT_EQ(run("quit\nbogus\n"), 0);
    EXPECT_EQ(errors.str(), "");
}

// A stop signal that comes during a command: the frames it asked for stop, no further line runs,
// and the run still ends with the app-quit step.
TEST_F(ScriptRunnerTest, AStopSignalEndsTheRunAtTheNextFrame) {
    int framesRun = 0;
    runner.addCommand("signal", 0, [](const ScriptRunner::Args&) -> std::optional<std::string> {
        StopSignal::set(SIGTERM);
        return std::nullopt;
    });
    app->engine().createObject("counter").add<FrameCounter>(framesRun);
    // Set so that its loss can be seen: the app-quit step removes the key, and getInt then falls
    // back to -1.
    app->prefs().setInt(PreferenceKeys::ComingFromGP, 1);

    const int result = run("frames 2\nsignal\nframes 100\nprint-scene\nbogus\n");
    // The signal belongs to the whole process, not to this runner. Left set, it would end the runs
    // of later tests too.
    StopSignal::set(0);
    EXPECT_EQ(result, 0) << errors.str();
    EXPECT_EQ(framesRun, 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(app->prefs().getInt(PreferenceKeys::ComingFromGP, -1), -1) << "the app-quit step ran";
}

// A save the disk refused while another process held the store reaches it at the app-quit step.
TEST_F(ScriptRunnerTest, TheAppQuitStepWritesWhatTheDiskRefused) {
    const auto file = directory.path() / "prefs.sqlite3";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock, so the game's saves are refused until this
    // connection lets go.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    runner.addCommand("release", 0, [&other](const ScriptRunner::Args&) {
        // Closing the connection rolls its open transaction back and frees the lock. No command
        // after this one saves anything, so the write has to come from the end of the run.
        sqlite3_close(other);
        return std::optional<std::string>();
    });

    EXPECT_EQ(run("set-pref TotalCoinsEarned 250\nprint-prefs\nrelease\n"), 0) << errors.str();
    EXPECT_EQ(out.str(), "TotalCoinsEarned=250\n");
    // Reads the file itself: print-prefs above has already shown the value while the lock was
    // still held, so its output says nothing about the disk.
    const auto stored = SqlitePreferenceStore::readEntries(file);
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(stored->front().value, PreferenceStore::Value(250));
    EXPECT_TRUE(
        sink.contains("preference store " + file.string() + ": saves reach the disk again"));
}

TEST_F(ScriptRunnerTest, SetQualityPicksAnyLevelTheDialogDoesNotOffer) {
    EXPECT_EQ(run("set-quality 3\nprint-quality\n"), 0) << errors.str();
    EXPECT_EQ(app->engine().quality().level(), 3);
    EXPECT_THAT(out.str(), ::testing::StartsWith("quality: 3 Standard (resolution scale 1.00"));
}

// Just within the limit, a line is read like any other.
TEST_F(ScriptRunnerTest, ALineOfTheLongestLengthIsRead) {
    // The hash sign and kLongestLine - 1 letters make exactly 65536 characters, newline not
    // counted. The line is a comment and does nothing; one character more is refused in the
    // bad-line cases below.
    EXPECT_EQ(run("#" + std::string(ScriptRunner::kLongestLine - 1, 'x') + "\nprint-scene\n"), 0)
        << errors.str();
    EXPECT_EQ(out.str(), "scene: MainMenu\n");
}

TEST_F(ScriptRunnerTest, BadLinesEndTheRunNamingTheLine) {
    Engine& engine = app->engine();
    engine.createObject("pauseScreen").setActive(false);
    engine.createObject("hiddenButton").add<Button>();
    // add returns the Button, so the object just created is fetched back as the last in the list.
    engine.objects().back()->setActive(false);
    engine.createObject("home", &engine.createObject("failedScreen"));
    engine.createObject("home", &engine.createObject("completeScreen"));

    // The numbers probe different edges: 1000000001 is one past the limit, 99999999999999999999
    // overflows 64 bits, 1e300 overflows a float while 3.4e38 just fits one, and nan would slip
    // through a plain less-than or greater-than test.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fly away", "script line 2: unknown command 'fly'"},
        {"frames", "script line 2: 'frames' takes 1 argument(s), got 0"},
        {"frames ten",
         "script line 2: frames takes a whole number from 0 to 1000000000, not 'ten'"},
        {"frames 1000000001",
         "script line 2: frames takes a whole number from 0 to 1000000000, not '1000000001'"},
        {"frames 99999999999999999999",
         "script line 2: frames takes a whole number from 0 to "
         "1000000000, not '99999999999999999999'"},
        {"seconds -1", "script line 2: seconds takes a number from 0 to 10000000, not '-1'"},
        {"seconds nan", "script line 2: seconds takes a number from 0 to 10000000, not 'nan'"},
        {"seconds 1e300", "script line 2: seconds takes a number from 0 to 10000000, not '1e300'"},
        {"seconds 3.4e38",
         "script line 2: seconds takes a number from 0 to 10000000, not '3.4e38'"},
        {"seconds 99999999999999999999",
         "script line 2: seconds takes a number from 0 to "
         "10000000, not '99999999999999999999'"},
        {std::string(ScriptRunner::kLongestLine + 1, 'x'),
         "script line 2: longer than 65536 characters"},
        {"move 2 0", "script line 2: move takes two numbers between -1 and 1, not '2 0'"},
        {"press nobody", "script line 2: no object named 'nobody'"},
        {"press pauseScreen", "script line 2: 'pauseScreen' is not a button"},
        {"press hiddenButton", "script line 2: button 'hiddenButton' is inactive"},
        {"press home", "script line 2: home is ambiguous: failedScreen/home, completeScreen/home"},
        {"set-pref Vol loud",
         "script line 2: set-pref takes an int or a float (with a '.'), not 'loud'"},
        {"load Moon", "script line 2: no scene 'Moon'"},
        {"print-anim pauseScreen", "script line 2: 'pauseScreen' has no animation states"},
        {"print-anim nobody", "script line 2: no object named 'nobody'"},
        {"set-quality 7", "script line 2: set-quality takes a level from 0 to 6, not '7'"},
        {"set-quality -1", "script line 2: set-quality takes a level from 0 to 6, not '-1'"},
    };
    for (const auto& [line, message] : cases) {
        errors.str("");
        // frames 0 runs nothing and makes the tested line the second. The same runner serves each
        // case, so a failed run must leave it usable.
        EXPECT_EQ(run("frames 0\n" + line + "\nframes 1\n"), ScriptRunner::kBadScript) << line;
        EXPECT_EQ(errors.str(), message + "\n");
    }
}

// Whatever a script holds, its echo is printable and short: control characters (the terminal's
// escape sequences among them), C1 controls and bytes that are not UTF-8 are escaped, and long
// input is cut. Text in other scripts stays as it is.
TEST_F(ScriptRunnerTest, EveryEchoOfTheScriptsInputIsEscapedAndCut) {
    // With press in front the line has 65006 characters, still short enough to be read, so it is
    // the echo that gets cut. The message stops after 300 bytes: 17 up to and including the
    // opening quote, then 283 letters. The remainder is 64717 letters and the closing quote, 64718
    // bytes.
    const std::string longName(65'000, 'n');
    // In the bell case the literal is split before its last b, since the hex escape would
    // otherwise take that letter as another digit.
    const struct {
        const char* name;
        std::string line;
        // What standard error, or else standard output, then holds.
        std::string errors;
        std::string out;
    } cases[] = {
        {"an escape sequence in a command", "\x1b[2Jwipe",
         "script line 1: unknown command '\\x1b[2Jwipe'\n", ""},
        {"a bell and a C1 control in a name",
         "press a\x07\xc2\x9b"
         "b",
         "script line 1: no object named 'a\\x07\\xc2\\x9bb'\n", ""},
        {"bytes that are not UTF-8", "press \xff\xc3",
         "script line 1: no object named '\\xff\\xc3'\n", ""},
        {"a 65,000-character argument", "press " + longName,
         "script line 1: no object named '" + std::string(283, 'n') + "... (64718 more bytes)\n",
         ""},
        {"an escape sequence printed back", "print \x1b]0;title\x07", "",
         "\\x1b]0;title\\x07: missing\n"},
        {"another script's letters", "print Türkiye東京", "", "Türkiye東京: missing\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.str("");
        out.str("");
        // The result is left unchecked because some cases fail and others succeed; the two streams
        // tell them apart.
        run(c.line + "\n");
        EXPECT_EQ(errors.str(), c.errors);
        EXPECT_EQ(out.str(), c.out);
    }
}
