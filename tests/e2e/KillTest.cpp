// The game killed at random moments while it completes levels and pays coins, many times over:
// after every kill each write the game had acknowledged is on disk, no value has gone back, and
// the store opens without being set aside. Once as a child process running the game as the binary
// does (GameApp on a real data directory) through its own operations, the level's completion,
// which unlocks and pays, and its `next` control; once as the binary itself playing a scenario.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

#include "app/GameApp.h"
#include "core/CaptureLogSink.h"
#include "core/SceneManager.h"
#include "level_play/GameplayScript_Handler.h"
#include "platform/PreferenceStoreOpener.h"
#include "saved_state/PreferenceKeys.h"
#include "saved_state/WorldTable.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr int kKills = 100;
// Kills land anywhere from the launch (opening the store) to past the first completed level: at
// least this long, and half as long again as one run takes to its first balance, which a
// sanitizer build or a busy machine makes many times longer than a plain build's 150 ms.
constexpr int kLongestLifeMs = 150;
constexpr auto kLongestWaitForABalance = std::chrono::seconds(120);
// Two seconds of game time from the outcome to the complete screen, which pays, and a little.
constexpr int kFramesToTheCompleteScreen = 130;
// More wins than any run lives to see.
constexpr int kScriptedWins = 2000;
constexpr std::string_view kBalanceLine = "TotalCoinsEarned=";

// What the game has stored of its progress.
struct Progress {
    int coins = 0;
    int unlocked = 0;
    int level = 0;

    bool operator>=(const Progress& other) const {
        return coins >= other.coins && unlocked >= other.unlocked && level >= other.level;
    }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "coins " << p.coins << ", unlocked " << p.unlocked << ", level " << p.level;
}

Progress stored(PreferenceStore& prefs) {
    return {prefs.getInt(PreferenceKeys::TotalCoinsEarned), prefs.getInt(kWorlds[0].unlockKey),
            prefs.getInt(PreferenceKeys::SelectedLevel)};
}

// Appends what the game's own reads answer now that its writes have returned. write(2) to a
// file survives the kill that follows.
void acknowledge(int file, PreferenceStore& prefs) {
    const Progress now = stored(prefs);
    const std::string line = std::to_string(now.coins) + " " + std::to_string(now.unlocked) + " " +
                             std::to_string(now.level) + "\n";
    if (::write(file, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(4);
}

// The child: completes USA's levels one after another, replaying the last, until it is killed.
[[noreturn]] void playUntilKilled(const fs::path& saves, const fs::path& acknowledgements) {
    Options options;
    options.headless = true;
    options.dataDir = saves.string();
    CaptureLogSink sink;
    GameApp app(options, sink);
    const int file = ::open(acknowledgements.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (!app.started() || file < 0) ::_exit(2);
    app.prefs().setInt(PreferenceKeys::SelectedWorld, 0);
    for (;;) {
        app.engine().scenes().loadScene(1);
        app.runFrames(3);
        GameplayScript_Handler* level = GameplayScript_Handler::gsh(app.engine()).get();
        if (!level) ::_exit(3);
        level->levelFail_CompleteStatusEvent(true);
        app.runFrames(kFramesToTheCompleteScreen);
        acknowledge(file, app.prefs());
        level->next();
        app.runFrames(1);
        acknowledge(file, app.prefs());
    }
}

// The last whole line of acknowledgements; a line the kill cut short was never acknowledged.
Progress lastAcknowledged(const fs::path& acknowledgements) {
    const std::string text = TempDirectory::read(acknowledgements);
    const auto end = text.rfind('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end - 1);
    std::istringstream line(text.substr(start == std::string::npos ? 0 : start + 1));
    Progress progress;
    line >> progress.coins >> progress.unlocked >> progress.level;
    return progress;
}

bool anythingSetAside(const fs::path& saves) {
    for (const auto& entry : fs::directory_iterator(saves)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

// The scenario's play, without the lines that choose and load its level.
std::string winBlock(const std::string& scenario) {
    std::istringstream lines(scenario);
    std::string block;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("set-pref") && !line.starts_with("load")) block += line + "\n";
    }
    return block;
}

// The last whole line of the binary's output that shows the balance. A line the kill cut short
// is ended by the next run's first newline; whatever digits it kept are at most what was stored.
Progress lastPrintedBalance(const fs::path& output) {
    std::istringstream lines(TempDirectory::read(output));
    Progress progress;
    for (std::string line; std::getline(lines, line);) {
        if (lines.eof()) break;  // cut short by the last kill
        if (!line.starts_with(kBalanceLine)) continue;
        const std::string_view digits = std::string_view(line).substr(kBalanceLine.size());
        int coins = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), coins);
        if (error == std::errc() && end == digits.data() + digits.size()) progress.coins = coins;
    }
    return progress;
}

// Starts the binary on `script`, its output appended to `output`.
pid_t launchBinary(const fs::path& saves, const fs::path& script, const fs::path& output) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Ends a line the previous run's kill cut short, so this run's output never joins it.
    if (::write(out, "\n", 1) != 1) ::_exit(5);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    const std::string binary = BULLET_GUARD_BINARY;
    const std::string savesArgument = saves.string();
    const std::string scriptArgument = script.string();
    const char* argv[] = {
        binary.c_str(), "--headless",           "--data-dir", savesArgument.c_str(),
        "--script",     scriptArgument.c_str(), nullptr};
    ::execv(argv[0], const_cast<char* const*>(argv));
    ::_exit(127);
}

}  // namespace

class KillTest : public testing::Test {
protected:
    // kKills times: `launch` starts the game, a random moment later it is killed, and the store
    // must open as it is, hold at least what `acknowledged` says and what it held before.
    void killAndCheck(const std::function<pid_t()>& launch,
                      const std::function<Progress()>& acknowledged) {
        const unsigned seed = std::random_device()();
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> lifeMs(0, longestLifeMs(launch, acknowledged));
        Progress before;
        int checked = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const pid_t child = launch();
            ASSERT_NE(child, -1);
            std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself: " << status;

            if (!fs::exists(saves)) continue;  // killed before it made its directory
            CaptureLogSink sink;
            Log log(sink);
            auto prefs = openPreferenceStore(saves, log);
            ASSERT_THAT(sink.errors(), IsEmpty()) << "after kill " << kill;
            ASSERT_FALSE(anythingSetAside(saves)) << "after kill " << kill;
            const Progress after = stored(*prefs);
            const Progress said = acknowledged();
            ASSERT_TRUE(after >= said)
                << "after kill " << kill << ": stored " << after << ", acknowledged " << said;
            ASSERT_TRUE(after >= before)
                << "after kill " << kill << ": stored " << after << ", before " << before;
            before = after;
            ++checked;
        }
        EXPECT_GT(before.coins, 0) << "no kill came after a completed level";
        EXPECT_GT(acknowledged().coins, 0) << "the game acknowledged no balance";
        std::cout << "kill test: " << kKills << " kills, " << checked
                  << " with a store to check, every one intact; stored at the end: " << before
                  << "\n";
    }

    // One run timed to its first balance, then cleared away: the lives the kills may cut short.
    int longestLifeMs(const std::function<pid_t()>& launch,
                      const std::function<Progress()>& acknowledged) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = launch();
        while (acknowledged().coins == 0 &&
               std::chrono::steady_clock::now() - start < kLongestWaitForABalance) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto firstBalance = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        fs::remove_all(saves);
        fs::remove(acknowledgements);
        return std::max(kLongestLifeMs, static_cast<int>(firstBalance.count() * 3 / 2));
    }

    TempDirectory scratch;
    fs::path saves = scratch.path() / "saves";
    fs::path acknowledgements = scratch.path() / "acknowledged.txt";
};

// The game in a child process completes level after level through its own operations.
TEST_F(KillTest, EveryAcknowledgedWriteSurvivesASigkill) {
    killAndCheck(
        [&] {
            const pid_t child = ::fork();
            if (child == 0) playUntilKilled(saves, acknowledgements);
            return child;
        },
        [&] { return lastAcknowledged(acknowledgements); });
}

// The binary plays a script: USA's second level won by running to the target, replayed again and
// again, the balance printed after each win.
TEST_F(KillTest, TheBinaryKeepsEveryBalanceItPrinted) {
    const std::string run =
        TempDirectory::read(fs::path(BULLET_GUARD_E2E_SCRIPTS) / "run_to_target.txt");
    std::string script = "set-pref SelectedLevel 1\nload USA\n";
    for (int win = 0; win < kScriptedWins; ++win) {
        script += winBlock(run) + "print-prefs\npress completeScreen/restartGame\nframes 2\n";
    }
    TempDirectory::write(scratch.path() / "script.txt", script);
    killAndCheck(
        [&] { return launchBinary(saves, scratch.path() / "script.txt", acknowledgements); },
        [&] { return lastPrintedBalance(acknowledgements); });
}
