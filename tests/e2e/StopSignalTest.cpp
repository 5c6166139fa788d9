// Ctrl-C and SIGTERM end every kind of run at the next frame boundary, after the app-quit step,
// with the exit code shells expect: while frames run unscripted, while a script runs a long
// `seconds`, and while a script waits for its next line on standard input, /dev/stdin or a
// FIFO; a closed output ends a run through its quit step too.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <sstream>

#include "platform/SqlitePreferenceStore.h"
#include "tests/e2e/BinaryRun.h"
#include "tests/e2e/RunningBinary.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

// The app-quit step deletes this key, so its absence after the run shows the step ran.
constexpr const char* kDeletedAtQuit = "ComingFromGP";

// Where a script comes from.
enum class Source { StandardInput, DevStdin, Fifo };

struct Stop {
    const char* name;
    int signal;
    int exitCode;
    // The script fed and left open; empty for an unscripted run.
    const char* script;
    Source source = Source::StandardInput;
};

// The writing end of a FIFO, once the game has opened it for reading; -1 after a few seconds
// without.
int openForWriting(const std::filesystem::path& fifo) {
    for (int i = 0; i < 500; ++i) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, 0);
            return fd;
        }
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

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
    std::filesystem::path saves = savesIn(scratch);
};

TEST_P(StopSignalTest, EndsTheRunAfterTheAppQuitStep) {
    const Stop& stop = GetParam();
    std::vector<std::string> arguments = {"--headless", "--data-dir", saves.string()};
    const std::filesystem::path fifo = scratch.path() / "script.fifo";
    if (stop.source == Source::Fifo) {
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        arguments.insert(arguments.end(), {"--script", fifo.string()});
    } else if (stop.source == Source::DevStdin) {
        arguments.insert(arguments.end(), {"--script", "/dev/stdin"});
    } else if (*stop.script) {
        arguments.insert(arguments.end(), {"--script", "-"});
    } else {
        const BinaryRun setUp =
            runHeadless(scratch, "--script -", std::string("set-pref ") + kDeletedAtQuit + " 1\n");
        ASSERT_EQ(setUp.exitCode, 0) << setUp.err;
    }
    RunningBinary game(arguments, scratch.path() / "err.txt");
    ASSERT_TRUE(game.started());
    int fifoWriter = -1;
    if (stop.source == Source::Fifo) {
        fifoWriter = openForWriting(fifo);
        ASSERT_GE(fifoWriter, 0) << "the game never opened its script";
        ASSERT_EQ(::write(fifoWriter, stop.script, std::strlen(stop.script)),
                  static_cast<ssize_t>(std::strlen(stop.script)));
    } else {
        game.write(stop.script);
    }
    if (*stop.script) {
        ASSERT_TRUE(eventually([&] { return stored(kDeletedAtQuit); }));
    } else {
        ASSERT_TRUE(eventually([&] { return logged("info: preference store"); }));
    }

    game.signal(stop.signal);
    EXPECT_EQ(game.waitForExit(10s), stop.exitCode);
    EXPECT_FALSE(stored(kDeletedAtQuit)) << "the app-quit step ran";
    if (fifoWriter >= 0) ::close(fifoWriter);
}

// A FIFO nobody writes to yet: opening it must not wait for a writer where no signal reaches.
TEST(StopSignalWaitTest, AScriptFifoWithoutAWriterEndsOnASignal) {
    TempDirectory scratch;
    const std::filesystem::path fifo = scratch.path() / "script.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    RunningBinary game(
        {"--headless", "--data-dir", savesIn(scratch).string(), "--script", fifo.string()},
        scratch.path() / "err.txt");
    ASSERT_TRUE(game.started());
    std::this_thread::sleep_for(500ms);
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(10s), 143);
}

// The reader of the answers going away ends the run through its quit step, not by SIGPIPE.
TEST(StopSignalWaitTest, AClosedOutputEndsTheRunThroughItsQuitStep) {
    TempDirectory scratch;
    const std::filesystem::path saves = scratch.path() / "saves";
    const std::filesystem::path script = scratch.path() / "script.txt";
    TempDirectory::write(script, std::string("set-pref ") + kDeletedAtQuit +
                                     " 1\nprint-prefs\nseconds 1\nprint-prefs\n");
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    ::close(output[0]);  // nobody will read
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        const int err = ::open("/dev/null", O_WRONLY);
        ::dup2(err, STDERR_FILENO);
        ::execl(BULLET_GUARD_BINARY, BULLET_GUARD_BINARY, "--headless", "--data-dir", saves.c_str(),
                "--script", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 141);
    const auto entries = SqlitePreferenceStore::readEntries(saves / "prefs.sqlite3");
    ASSERT_TRUE(entries.has_value());
    for (const auto& entry : *entries) EXPECT_NE(entry.key, kDeletedAtQuit) << "the quit step ran";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StopSignalTest,
    ::testing::Values(
        Stop{"InterruptedFrames", SIGINT, 130, ""}, Stop{"TerminatedFrames", SIGTERM, 143, ""},
        Stop{"InterruptedWaitForALine", SIGINT, 130, "set-pref ComingFromGP 1\n"},
        Stop{"TerminatedWaitForALine", SIGTERM, 143, "set-pref ComingFromGP 1\n"},
        Stop{"InterruptedLongSeconds", SIGINT, 130, "set-pref ComingFromGP 1\nseconds 10000000\n"},
        Stop{"TerminatedLongSeconds", SIGTERM, 143, "set-pref ComingFromGP 1\nseconds 10000000\n"},
        Stop{"InterruptedWaitOnAFifo", SIGINT, 130, "set-pref ComingFromGP 1\n", Source::Fifo},
        Stop{"TerminatedWaitOnAFifo", SIGTERM, 143, "set-pref ComingFromGP 1\n", Source::Fifo},
        Stop{"InterruptedWaitOnDevStdin", SIGINT, 130, "set-pref ComingFromGP 1\n",
             Source::DevStdin},
        Stop{"TerminatedWaitOnDevStdin", SIGTERM, 143, "set-pref ComingFromGP 1\n",
             Source::DevStdin}),
    [](const ::testing::TestParamInfo<Stop>& info) { return std::string(info.param.name); });

}  // namespace
