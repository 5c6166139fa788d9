// What only the file store promises: values outlive the process, and readers see every completed
// write at once. The shared behaviour lives in PreferenceStoreSemanticsTest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/support/ScratchFileTest.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Entries = std::vector<std::pair<std::string, PreferenceStore::Value>>;

// Turns entries into pairs that compare with a literal list. The order is kept, so the expected
// lists must name their keys in the order entries() gives them.
Entries flatten(const std::vector<PreferenceStore::Entry>& entries) {
    Entries result;
    for (const auto& entry : entries) result.emplace_back(entry.key, entry.value);
    return result;
}

// Another program's connection to the same file, e.g. a second game holding the write lock.
class ForeignConnection {
public:
    explicit ForeignConnection(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
    }
    // SQLite rolls back a transaction still open when its connection closes, so leaving the scope
    // also frees the lock.
    ~ForeignConnection() { sqlite3_close(db_); }
    // A copy would close the same handle twice.
    ForeignConnection(const ForeignConnection&) = delete;
    ForeignConnection& operator=(const ForeignConnection&) = delete;

    // A failing statement is reported with its SQL, but the ASSERT returns only from exec(); the
    // test itself runs on.
    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

class SqlitePreferenceStoreTest : public ScratchFileTest {
protected:
    SqlitePreferenceStoreTest() : ScratchFileTest("prefs.sqlite3") {}

    // Applies to each test here, so one that provokes an error line must check it and then clear
    // the sink before it ends.
    void TearDown() override { EXPECT_THAT(sink_.errors(), IsEmpty()); }

    // A failed open is recorded without stopping the test and may give back null, so callers that
    // go on to use the store assert on it first.
    [[nodiscard]] std::unique_ptr<SqlitePreferenceStore> open() {
        auto opened = SqlitePreferenceStore::open(file_, log_);
        EXPECT_EQ(opened.error, SqlitePreferenceStore::OpenError::None) << opened.detail;
        return std::move(opened.store);
    }

    [[nodiscard]] std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(directory_.path())) {
            names.push_back(item.path().filename().string());
        }
        // Directory iteration has no fixed order; sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The inner scope closes the store, so the second one has nothing but the file to read from.
TEST_F(SqlitePreferenceStoreTest, ValuesSurviveCloseAndReopen) {
    {
        auto store = open();
        ASSERT_NE(store, nullptr);
        store->setInt("volume", 80);
        store->setFloat("sensitivity", 1.5f);
        // Stored as a float and then as an int: the last write decides the type as well as the
        // value, so 9 comes back as an int.
        store->setFloat("swapped", 2.0f);
        store->setInt("swapped", 9);
        store->setInt("deleted", 1);
        store->deleteKey("deleted");
        // Pasted into a statement unescaped, this key would end the string early. It has to come
        // back as an ordinary key.
        store->setInt("x'); DROP TABLE prefs; --", 7);
    }
    auto reopened = open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(flatten(reopened->entries()), (Entries{{"sensitivity", 1.5f},
                                                     {"swapped", 9},
                                                     {"volume", 80},
                                                     {"x'); DROP TABLE prefs; --", 7}}));
}

// Both stores stay open throughout, so a reader that kept its own copy of the values would fail
// after the first write.
TEST_F(SqlitePreferenceStoreTest, SecondStoreOnTheSameFileSeesEachWriteImmediately) {
    auto writer = open();
    auto reader = open();
    ASSERT_NE(writer, nullptr);
    ASSERT_NE(reader, nullptr);

    writer->setInt("level", 3);
    EXPECT_EQ(reader->getInt("level", -1), 3);
    writer->setFloat("level", 0.5f);
    EXPECT_EQ(reader->getFloat("level", -1.0f), 0.5f);
    writer->deleteAll();
    EXPECT_THAT(reader->entries(), IsEmpty());
}

TEST_F(SqlitePreferenceStoreTest, KilledProcessKeepsEveryCompletedWrite) {
    // No store is open yet in the parent, which matters because an SQLite connection must not be
    // carried across a fork.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No destructors, no clean close: only what each call already made durable remains.
        auto opened = SqlitePreferenceStore::open(file_, log_);
        // _exit skips exit handlers and the rest of the test run, which belong to the parent. The
        // status check below then fails and prints the status.
        if (!opened.store) ::_exit(2);
        // Writes key0 to key49; with "last" that makes the 51 entries counted below.
        for (int i = 0; i < 50; ++i) opened.store->setInt("key" + std::to_string(i), i);
        opened.store->setFloat("last", 9.5f);
        ::raise(SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    // Waits until the child is gone, so its locks are released before the parent opens the file.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Only death by the signal counts: a child that left through _exit never got as far as the
    // kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    auto store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->entries().size(), 51u);
    EXPECT_EQ(store->getInt("key49", -1), 49);
    EXPECT_EQ(store->getFloat("last", 0.0f), 9.5f);
}

// Another process holds the write lock for longer than a frame may wait: the game goes on with
// what it wrote, hears once that saves stopped and once that they resumed, and loses nothing.
TEST_F(SqlitePreferenceStoreTest, WritesABusyStoreRefusesStayVisibleAndReachTheDiskLater) {
    auto store = open();
    ASSERT_NE(store, nullptr);
    // These two writes reach the file before the lock is taken, so the later ones have something
    // on disk to override.
    store->setInt("TotalCoinsEarned", 100);
    store->setInt("gone", 1);
    ForeignConnection other(file_);
    // Takes the write lock at once, without waiting for a first write as a plain BEGIN would.
    other.exec("BEGIN IMMEDIATE");

    store->setInt("TotalCoinsEarned", 250);
    store->setFloat("Vol", 0.5f);
    store->deleteKey("gone");
    // Reads must put the waiting changes before the file, where TotalCoinsEarned is still 100 and
    // "gone" still exists.
    EXPECT_EQ(store->getInt("TotalCoinsEarned"), 250);
    EXPECT_EQ(store->getInt("gone", -1), -1);
    EXPECT_EQ(flatten(store->entries()), (Entries{{"TotalCoinsEarned", 250}, {"Vol", 0.5f}}));
    // Three changes were refused, yet there is exactly one line: the trouble is reported when it
    // starts, not at each write.
    ASSERT_THAT(
        sink_.errors(),
        ElementsAre(testing::HasSubstr("saves are not reaching the disk (database is locked)")));
    sink_.clear();

    other.exec("ROLLBACK");
    // A new write after the lock ends must also carry the three that were refused, as the reopened
    // file shows.
    store->setInt("SelectedWorld", 2);
    EXPECT_TRUE(
        sink_.contains("preference store " + file_.string() + ": saves reach the disk again"));
    // Closes the store so the check below reads what is really on disk.
    store.reset();
    EXPECT_EQ(flatten(open()->entries()),
              (Entries{{"SelectedWorld", 2}, {"TotalCoinsEarned", 250}, {"Vol", 0.5f}}));
}

TEST_F(SqlitePreferenceStoreTest, FlushWritesWhatTheDiskRefusedAndSaysWhatStillCannotBeWritten) {
    auto store = open();
    ASSERT_NE(store, nullptr);
    store->setInt("kept", 1);
    {
        // Holds the lock for this scope only; its destructor closes the connection and ends the
        // transaction.
        ForeignConnection other(file_);
        other.exec("BEGIN IMMEDIATE");
        // The order of waiting changes matters: the clearing comes first and the new value after
        // it, so "kept" disappears and 40 stays.
        store->deleteAll();
        store->setInt("TotalCoinsEarned", 40);
        EXPECT_EQ(flatten(store->entries()), (Entries{{"TotalCoinsEarned", 40}}));
    }
    // Drops the refusal reported under the lock, so that the next lines come from flush().
    sink_.clear();
    store->flush();
    EXPECT_TRUE(
        sink_.contains("preference store " + file_.string() + ": saves reach the disk again"));
    // A second store reads the file while the first is still open, so flush() itself must have
    // written it.
    EXPECT_EQ(flatten(open()->entries()), (Entries{{"TotalCoinsEarned", 40}}));

    ForeignConnection other(file_);
    other.exec("BEGIN IMMEDIATE");
    // One refused change, which is the 1 in the message expected from flush().
    store->setInt("TotalCoinsEarned", 41);
    sink_.clear();
    store->flush();
    EXPECT_THAT(sink_.errors(),
                ElementsAre(testing::HasSubstr("1 change(s) never reached the disk")));
    // Leaves nothing for TearDown to object to. The lock is declared after the store and so goes
    // first, before the store closes.
    sink_.clear();
}

TEST_F(SqlitePreferenceStoreTest, ReadEntriesLeavesTheFilesUntouched) {
    {
        auto store = open();
        ASSERT_NE(store, nullptr);
        store->setInt("volume", 80);
        store->setFloat("gamma", 1.25f);
    }
    // Taken after the store has closed, so a difference later can come only from readEntries().
    const std::string before = TempDirectory::read(file_);
    const auto entries = SqlitePreferenceStore::readEntries(file_);

    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(flatten(*entries), (Entries{{"gamma", 1.25f}, {"volume", 80}}));
    EXPECT_EQ(TempDirectory::read(file_), before);
    // Lock files left behind could stop a later writer when the file is read-only.
    EXPECT_THAT(fileNames(), ElementsAre("prefs.sqlite3"));
}

// The answer is no list at all rather than an empty one, so a caller can tell a file that is not a
// store from a store without entries.
TEST_F(SqlitePreferenceStoreTest, ReadEntriesAnswersNothingForWhatIsNotAStore) {
    TempDirectory::write(directory_.path() / "garbage", std::string(3000, '\x5a'));
    EXPECT_EQ(SqlitePreferenceStore::readEntries(directory_.path() / "garbage"), std::nullopt);

    // Nothing in this test has created file_. A plain sqlite3_open would create it on use, hence
    // the check that follows.
    EXPECT_EQ(SqlitePreferenceStore::readEntries(file_), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file_)) << "reading must not create the file";
}

}  // namespace
