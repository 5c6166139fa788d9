// The game killed at random moments while it completes levels and pays coins, many times over:
// after every kill each write the game had acknowledged is on disk, no value has gone back, and
// the store opens without being set aside. The game runs in a child process, the way the binary
// runs it (GameApp on a real data directory), driven through its own operations: the level's
// completion, which unlocks and pays, and its `next` control.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "app/GameApp.h"
#include "core/CaptureLogSink.h"
#include "core/SceneManager.h"
#include "level_play/GameplayScript_Handler.h"
#include "platform/PreferenceStoreOpener.h"
#include "saved_state/PreferenceKeys.h"
#include "saved_state/WorldTable.h"
#include "tests/platform/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr int kKills = 100;
// Kills land anywhere from the launch (opening the store) to a dozen completed levels in.
constexpr int kLongestLifeMs = 150;
// Two seconds of game time from the outcome to the complete screen, which pays, and a little.
constexpr int kFramesToTheCompleteScreen = 130;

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
        GameplayScript_Handler* level = GameplayScript_Handler::gsh.get();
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

}  // namespace

TEST(KillTest, EveryAcknowledgedWriteSurvivesASigkill) {
    TempDirectory scratch;
    const fs::path saves = scratch.path() / "saves";
    const fs::path acknowledgements = scratch.path() / "acknowledged.txt";
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifeMs(0, kLongestLifeMs);

    Progress before;
    int survived = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) playUntilKilled(saves, acknowledgements);
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself: exit " << status;

        CaptureLogSink sink;
        Log log(sink);
        if (!fs::exists(saves)) continue;  // killed before it made its directory
        auto prefs = openPreferenceStore(saves, log);
        ASSERT_THAT(sink.errors(), IsEmpty()) << "after kill " << kill;
        ASSERT_FALSE(anythingSetAside(saves)) << "after kill " << kill;
        const Progress after = stored(*prefs);
        const Progress acknowledged = lastAcknowledged(acknowledgements);
        ASSERT_TRUE(after >= acknowledged)
            << "after kill " << kill << ": stored " << after << ", acknowledged " << acknowledged;
        ASSERT_TRUE(after >= before)
            << "after kill " << kill << ": stored " << after << ", before " << before;
        before = after;
        ++survived;
    }
    EXPECT_GT(before.coins, 0) << "no kill came after a completed level";
    std::cout << "kill test: " << kKills << " kills, " << survived
              << " with a store to check, every one intact; stored at the end: " << before << "\n";
}
