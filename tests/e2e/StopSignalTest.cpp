// Ctrl-C and SIGTERM end every kind of run at the next frame boundary, after the app-quit step,
// with the exit code shells expect: while frames run unscripted, while a script runs a long
// `seconds`, and while a script waits for its next line on standard input.

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

#include "platform/SqlitePreferenceStore.h"
#include "tests/e2e/BinaryRun.h"
#include "tests/e2e/RunningBinary.h"
#include "tests/platform/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

// The app-quit step deletes this key, so its absence after the run shows the step ran.
constexpr const char* kDeletedAtQuit = "ComingFromGP";

struct Stop {
    const char* name;
    int signal;
    int exitCode;
    // The script fed on standard input and left open; empty for an unscripted run.
    const char* script;
};

class StopSignalTest : public ::testing::TestWithParam<Stop> {
protected:
    [[nodiscard]] bool stored(const char* key) const {
        const auto entries = SqlitePreferenceStore::readEntries(saves / "prefs.sqlite3");
        if (!entries) return false;
        for (const auto& entry : *entries) {
            if (entry.key == key) return true;
        }
        return false;
    }
    [[nodiscard]] bool logged(const std::string& text) const {
        return TempDirectory::read(scratch.path() / "err.txt").find(text) != std::string::npos;
    }
    // Polls `done` for a few seconds at most.
    static bool eventually(const std::function<bool()>& done) {
        for (int i = 0; i < 1000; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    TempDirectory scratch;
    std::filesystem::path saves = scratch.path() / "saves";
};

TEST_P(StopSignalTest, EndsTheRunAfterTheAppQuitStep) {
    const Stop& stop = GetParam();
    std::vector<std::string> arguments = {"--headless", "--data-dir", saves.string()};
    if (*stop.script) {
        arguments.insert(arguments.end(), {"--script", "-"});
    } else {
        const BinaryRun setUp =
            runBinary("--headless --data-dir " + saves.string() + " --script -",
                      std::string("set-pref ") + kDeletedAtQuit + " 1\n", scratch.path());
        ASSERT_EQ(setUp.exitCode, 0) << setUp.err;
    }
    RunningBinary game(arguments, scratch.path() / "err.txt");
    ASSERT_TRUE(game.started());
    game.write(stop.script);
    if (*stop.script) {
        ASSERT_TRUE(eventually([&] { return stored(kDeletedAtQuit); }));
    } else {
        ASSERT_TRUE(eventually([&] { return logged("info: preference store"); }));
    }

    game.signal(stop.signal);
    EXPECT_EQ(game.waitForExit(10s), stop.exitCode);
    EXPECT_FALSE(stored(kDeletedAtQuit)) << "the app-quit step ran";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StopSignalTest,
    ::testing::Values(
        Stop{"InterruptedFrames", SIGINT, 130, ""}, Stop{"TerminatedFrames", SIGTERM, 143, ""},
        Stop{"InterruptedWaitForALine", SIGINT, 130, "set-pref ComingFromGP 1\n"},
        Stop{"TerminatedWaitForALine", SIGTERM, 143, "set-pref ComingFromGP 1\n"},
        Stop{"InterruptedLongSeconds", SIGINT, 130, "set-pref ComingFromGP 1\nseconds 10000000\n"},
        Stop{"TerminatedLongSeconds", SIGTERM, 143, "set-pref ComingFromGP 1\nseconds 10000000\n"}),
    [](const ::testing::TestParamInfo<Stop>& info) { return std::string(info.param.name); });

}  // namespace
