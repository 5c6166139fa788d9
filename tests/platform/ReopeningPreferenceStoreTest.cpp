// A store that cannot be written at start-up is tried again at each write and at quit: what was
// kept in memory reaches the file as soon as it opens, with one line, and nothing is lost.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "platform/PreferenceStoreOpener.h"
#include "platform/ReopeningPreferenceStore.h"
#include "tests/support/ByName.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What keeps the data directory from being written, and what ends it.
struct Blocker {
    // The third row's name is also compared as text in the fixture's constructor and in
    // WhatTheFileHeldIsShownMeanwhile, so rewording it there means rewording it in both places.
    const char* name;
    // Runs before the store under test is opened, so that the opening itself fails.
    std::function<void(const fs::path& dataDir)> block;
    // Has to undo block() completely, because the next try to open happens with no other clean-up
    // in between.
    std::function<void(const fs::path& dataDir)> unblock;
};

// Another process's write transaction, held past the start-up's wait.
class HeldLock {
public:
    void take(const fs::path& file) {
        // A failed ASSERT leaves only take(), not the test that called it; the failure is still
        // recorded.
        ASSERT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // The exclusive lock is refused while another connection holds one, so the store opened by
        // the fixture's constructor has to be closed by now. It is, being a temporary.
        ASSERT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() {
        // The transaction changed nothing, so the commit serves only to drop the lock.
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        // Tells the destructor that there is nothing left to end.
        db_ = nullptr;
    }
    // Covers a test that stopped at a failed assertion before it could unblock.
    ~HeldLock() {
        if (db_) release();
    }

private:
    sqlite3* db_ = nullptr;
};

// Global because the lambdas in kBlockers capture nothing, yet block and unblock must share one
// connection. It holds one lock at a time.
HeldLock heldLock;

// The first two rows need the data directory absent when they start, the third needs the store
// file already there. The fixture's constructor arranges both.
const Blocker kBlockers[] = {
    {"the data directory's place taken by a file",
     [](const fs::path& dataDir) { TempDirectory::write(dataDir, "a file"); },
     [](const fs::path& dataDir) { fs::remove(dataDir); }},
    {"a directory where the store goes",
     [](const fs::path& dataDir) { fs::create_directories(dataDir / "prefs.sqlite3" / "x"); },
     [](const fs::path& dataDir) { fs::remove_all(dataDir / "prefs.sqlite3"); }},
    {"a lock held longer than the open waits",
     [](const fs::path& dataDir) { heldLock.take(dataDir / "prefs.sqlite3"); },
     [](const fs::path&) { heldLock.release(); }},
};

// When the disk takes the saves again: at the next write, at quit, or never.
enum class Reached { AtTheNextWrite, AtQuit, Never };

class ReopeningPreferenceStoreTest : public testing::TestWithParam<Blocker> {
protected:
    ReopeningPreferenceStoreTest() {
        // Something stored by an earlier run, which the memory store must show meanwhile.
        openPreferenceStore(dataDir_, log_)->setInt("Sound", 1);
        // Only the lock case keeps the earlier run's file. In the others the directory must go,
        // since the first row puts a plain file at that very path.
        if (std::string(GetParam().name) != "a lock held longer than the open waits")
            fs::remove_all(dataDir_);
        // Lines logged by the earlier run must not count in the exact matches of play().
        sink_.clear();
    }

    // Goes through one whole session: blocked start, a write kept in memory, perhaps a reopening,
    // the flush at quit, then a fresh store that reads the file back.
    void play(Reached reached) {
        SCOPED_TRACE(static_cast<int>(reached));
        GetParam().block(dataDir_);
        auto store = openPreferenceStore(dataDir_, log_);
        // onDisk() is asked of the concrete type. The pointer does not own the store and dangles
        // after store.reset().
        auto* reopening = dynamic_cast<ReopeningPreferenceStore*>(store.get());
        ASSERT_NE(reopening, nullptr);
        ASSERT_THAT(sink_.errors(),
                    ElementsAre(HasSubstr("keeping them in memory and trying again at each save "
                                          "and at quit")));
        sink_.clear();

        store->setInt("TotalCoinsEarned", 300);
        EXPECT_FALSE(reopening->onDisk());
        EXPECT_EQ(store->getInt("TotalCoinsEarned"), 300);
        EXPECT_THAT(sink_.lines(), IsEmpty()) << "a failed try is silent";

        if (reached != Reached::Never) GetParam().unblock(dataDir_);
        if (reached == Reached::AtTheNextWrite) {
            // This write tries the file again, and TotalCoinsEarned from the earlier try must go
            // along with it.
            store->setInt("USAUnlock", 2);
            EXPECT_TRUE(reopening->onDisk());
        }
        // When the write above already reopened the file, the flush has to stay silent, or the
        // single-line check below fails.
        store->flush();
        if (reached == Reached::Never) {
            EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr("1 change(s) never reached")));
            // Unblocked after the count was checked, so the next blocker starts with the lock and
            // the paths free.
            GetParam().unblock(dataDir_);
            return;
        }
        // At the next write two changes were waiting, TotalCoinsEarned and USAUnlock; at quit only
        // TotalCoinsEarned was.
        const std::string written = reached == Reached::AtTheNextWrite ? "2" : "1";
        ASSERT_EQ(sink_.lines().size(), 1u);
        EXPECT_THAT(sink_.lines()[0].text, HasSubstr("saves reach the disk again; wrote the " +
                                                     written + " change(s) kept in memory"));
        EXPECT_THAT(sink_.errors(), IsEmpty());
        // Closed first, so the values below can come only from the file.
        store.reset();

        auto next = openPreferenceStore(dataDir_, log_);
        EXPECT_EQ(next->getInt("TotalCoinsEarned"), 300);
        EXPECT_EQ(next->getInt("USAUnlock"), reached == Reached::AtTheNextWrite ? 2 : 0);
    }

    // Members are built in this order and destroyed in reverse: dataDir_ needs directory_, and
    // log_ writes into sink_.
    TempDirectory directory_;
    fs::path dataDir_ = directory_.path() / "data";
    CaptureLogSink sink_;
    Log log_{sink_};
};

TEST_P(ReopeningPreferenceStoreTest, SavesReachTheFileAtTheNextWriteOnceItOpens) {
    play(Reached::AtTheNextWrite);
}

TEST_P(ReopeningPreferenceStoreTest, SavesReachTheFileAtQuitOnceItOpens) { play(Reached::AtQuit); }

TEST_P(ReopeningPreferenceStoreTest, SavesThatNeverReachTheFileAreCountedAtQuit) {
    play(Reached::Never);
}

TEST_P(ReopeningPreferenceStoreTest, WhatTheFileHeldIsShownMeanwhile) {
    GetParam().block(dataDir_);
    auto store = openPreferenceStore(dataDir_, log_);
    const bool held = std::string(GetParam().name) == "a lock held longer than the open waits";
    // With the lock the file still exists, so Sound reads 1 while the transaction is open. The
    // other cases had their directory removed, so the default of -1 comes back.
    EXPECT_EQ(store->getInt("Sound", -1), held ? 1 : -1);
    GetParam().unblock(dataDir_);
}

// Three blockers times four tests make twelve runs.
INSTANTIATE_TEST_SUITE_P(Blockers, ReopeningPreferenceStoreTest, testing::ValuesIn(kBlockers),
                         byName);

}  // namespace
