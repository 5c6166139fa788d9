// How the game gets its preference store whatever state the data directory is in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "core/MemoryPreferenceStore.h"
#include "platform/PreferenceStoreOpener.h"
#include "platform/ReopeningPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/platform/FixedNow.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// kNow as the store stamps a file it moves aside.
constexpr const char* kStamp = "20261222T234501Z";

// The bytes of a real store holding enough rows to span several pages.
std::string storeBytes(const fs::path& scratch) {
    CaptureLogSink sink;
    const fs::path file = scratch / "source.sqlite3";
    {
        auto store = SqlitePreferenceStore::open(file, Log(sink)).store;
        for (int i = 0; i < 400; ++i) store->setInt("progress.level." + std::to_string(i), i);
    }
    return TempDirectory::read(file);
}

// A damaged file and the values a new store must recover from it.
struct DamagedCase {
    const char* name;
    // Makes the damaged file at `file`, using `scratch` for any source it needs.
    std::function<void(const fs::path& file, const fs::path& scratch)> make;
    std::size_t recovered;
};

// Writes `bytes` as the store.
std::function<void(const fs::path&, const fs::path&)> bytes(
    std::function<std::string(const fs::path& scratch)> make) {
    return [make](const fs::path& file, const fs::path& scratch) {
        TempDirectory::write(file, make(scratch));
    };
}

// A real store of 400 rows with header byte `at` set to `value`.
std::function<void(const fs::path&, const fs::path&)> header(std::size_t at, char value) {
    return bytes([at, value](const fs::path& scratch) {
        std::string stored = storeBytes(scratch);
        stored[at] = value;
        return stored;
    });
}

const DamagedCase kDamagedCases[] = {
    {"garbage", bytes([](const fs::path&) {
         std::string bytes = "this is not a database";
         for (int i = 0; bytes.size() < 8192; ++i) bytes += static_cast<char>((i * 7919) & 0xff);
         return bytes;
     }),
     0},
    {"a few bytes", bytes([](const fs::path&) { return std::string("hello"); }), 0},
    {"store with a page overwritten", bytes([](const fs::path& scratch) {
         std::string bytes = storeBytes(scratch);
         // Page 2 onward holds the rows; smash the start of it.
         for (std::size_t i = 4096; i < 4096 + 200 && i < bytes.size(); ++i) bytes[i] = '\xee';
         return bytes;
     }),
     0},
    {"database without our table", bytes([](const fs::path& scratch) {
         std::string bytes = storeBytes(scratch);
         // Same-length rename of every mention keeps the file valid, but not ours.
         for (auto at = bytes.find("prefs"); at != std::string::npos; at = bytes.find("prefs"))
             bytes.replace(at, 5, "other");
         return bytes;
     }),
     0},
    // Header fields SQLite answers with "unsupported file format" and "read-only": the schema
    // format number, a big-endian int at offset 44, and the write version at offset 18.
    {"schema format 5", header(47, 5), 0},
    {"write version 3 (byte 18) on a writable file", header(18, 3), 400},
    {"a FIFO, which would wait for a writer for ever",
     [](const fs::path& file, const fs::path&) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, 0},
};

class PreferenceStoreOpenerTest : public testing::Test {
protected:
    TempDirectory directory_;
    fs::path dataDir_ = directory_.path() / "data";
    fs::path file_ = dataDir_ / "prefs.sqlite3";
    CaptureLogSink sink_;
    Log log_{sink_};
};

TEST_F(PreferenceStoreOpenerTest, CreatesMissingDirectoriesAndKeepsValuesAcrossLaunches) {
    // Characters that mean something in an SQLite URI must stay plain parts of the path.
    const fs::path nested = directory_.path() / "My Games" / "100% #1?" / "c";
    openPreferenceStore(nested, log_)->setInt("volume", 80);

    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.sqlite3"));
    EXPECT_EQ(openPreferenceStore(nested, log_)->getInt("volume", -1), 80);
    EXPECT_THAT(sink_.errors(), IsEmpty());
}

TEST_F(PreferenceStoreOpenerTest, DamagedFileIsMovedAsideAndANewStoreKeepsWhatCanBeRead) {
    for (const DamagedCase& damaged : kDamagedCases) {
        SCOPED_TRACE(damaged.name);
        TempDirectory scratch;
        fs::create_directories(dataDir_);
        damaged.make(file_, scratch.path());
        const bool plain = fs::is_regular_file(file_);
        const std::string bytes = plain ? TempDirectory::read(file_) : "";
        sink_.clear();

        auto store = openPreferenceStore(dataDir_, log_, kNow);

        const fs::path moved = file_.string() + ".damaged-" + kStamp;
        if (plain) {
            EXPECT_EQ(TempDirectory::read(moved), bytes);
        } else {
            EXPECT_TRUE(fs::is_fifo(moved));
        }
        ASSERT_THAT(sink_.errors(), SizeIs(1));
        EXPECT_THAT(sink_.errors()[0], HasSubstr(file_.string() + " is damaged"));
        EXPECT_THAT(sink_.errors()[0], HasSubstr("moved it to " + moved.string()));

        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
        EXPECT_THAT(store->entries(), SizeIs(damaged.recovered));
        if (damaged.recovered > 0) {
            EXPECT_THAT(sink_.errors()[0],
                        HasSubstr("with the " + std::to_string(damaged.recovered) +
                                  " value(s) it could still read"));
            EXPECT_EQ(store->getInt("progress.level.7", -1), 7);
        }
        store->setInt("volume", 55);
        store.reset();
        EXPECT_EQ(openPreferenceStore(dataDir_, log_, kNow)->getInt("volume", -1), 55);
        EXPECT_THAT(sink_.errors(), SizeIs(1));
        fs::remove_all(dataDir_);
    }
}

// Another program wrote rows the store never writes: a level as text, an int beyond 32 bits, a
// blob. Each costs only itself, with a line naming it; the file stays where it is.
TEST_F(PreferenceStoreOpenerTest, MistypedRowsAreDroppedAloneAndTheStoreKept) {
    openPreferenceStore(dataDir_, log_)->setInt("TotalCoinsEarned", 300);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    const char* sql =
        "PRAGMA ignore_check_constraints = ON;"
        "INSERT INTO prefs VALUES ('SelectedLevel', 'three'), ('SelectedWorld', 4294967296),"
        "  ('unlock', x'00ff'), ('Vol', 0.25), ('CoinsBank', 300.0), ('USAUnlock', 2.5);";
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);

    auto store = openPreferenceStore(dataDir_, log_, kNow);

    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_EQ(store->getInt("TotalCoinsEarned"), 300);
    EXPECT_EQ(store->getFloat("Vol", 0.0f), 0.25f);
    // A float where the game keeps an int: kept when whole, a line when not.
    EXPECT_EQ(store->getInt("CoinsBank"), 300);
    EXPECT_EQ(store->getInt("USAUnlock", 0), 0);
    EXPECT_EQ(store->getInt("USAUnlock", 0), 0);
    EXPECT_THAT(store->entries(), SizeIs(4));
    EXPECT_THAT(sink_.errors(),
                ElementsAre(HasSubstr("dropped \"SelectedLevel\""),
                            HasSubstr("dropped \"SelectedWorld\""), HasSubstr("dropped \"unlock\""),
                            HasSubstr("\"USAUnlock\" holds 2.500000, which is not a whole "
                                      "number; reading 0")));
    EXPECT_FALSE(fs::exists(file_.string() + ".damaged-" + kStamp));
    sink_.clear();
    store.reset();
    EXPECT_THAT(openPreferenceStore(dataDir_, log_)->entries(), SizeIs(4));
    EXPECT_THAT(sink_.errors(), IsEmpty());
}

TEST_F(PreferenceStoreOpenerTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    fs::create_directories(dataDir_);
    const std::string stamped = file_.string() + ".damaged-" + kStamp;
    TempDirectory::write(stamped, "copy from an earlier run");

    for (const char* garbage : {"first garbage", "second garbage"}) {
        TempDirectory::write(file_, garbage);
        ASSERT_NE(openPreferenceStore(dataDir_, log_, kNow), nullptr);
    }

    EXPECT_EQ(TempDirectory::read(stamped), "copy from an earlier run");
    EXPECT_EQ(TempDirectory::read(stamped + "-2"), "first garbage");
    EXPECT_EQ(TempDirectory::read(stamped + "-3"), "second garbage");
    EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr("moved it to " + stamped + "-2"),
                                            HasSubstr("moved it to " + stamped + "-3")));
}

TEST_F(PreferenceStoreOpenerTest, LeftoverLogOfADamagedFileMovesWithIt) {
    fs::create_directories(dataDir_);
    TempDirectory::write(file_, "garbage");
    TempDirectory::write(file_.string() + "-wal", "log of the damaged file");

    auto store = openPreferenceStore(dataDir_, log_, kNow);

    const std::string moved = file_.string() + ".damaged-" + kStamp;
    EXPECT_EQ(TempDirectory::read(moved + "-wal"), "log of the damaged file");
    EXPECT_NE(TempDirectory::read(file_.string() + "-wal"), "log of the damaged file");
    store->setInt("volume", 1);
    EXPECT_EQ(store->getInt("volume", -1), 1);
}

TEST_F(PreferenceStoreOpenerTest, UnwritableDirectoryFallsBackToMemory) {
    const struct {
        const char* name;
        std::function<void(const fs::path& dataDir)> arrange;
    } cases[] = {
        // A path under a regular file cannot be created, even by root.
        {"directory under a regular file",
         [](const fs::path& dataDir) { TempDirectory::write(dataDir.parent_path(), "a file"); }},
        {"store path taken by a directory",
         [](const fs::path& dataDir) { fs::create_directories(dataDir / "prefs.sqlite3"); }},
    };
    for (const auto& unwritable : cases) {
        SCOPED_TRACE(unwritable.name);
        TempDirectory root;
        const fs::path dataDir = root.path() / "parent" / "data";
        fs::create_directories(dataDir.parent_path().parent_path());
        unwritable.arrange(dataDir);
        sink_.clear();

        auto store = openPreferenceStore(dataDir, log_, kNow);

        ASSERT_THAT(sink_.errors(), SizeIs(1));
        EXPECT_THAT(sink_.errors()[0],
                    HasSubstr("cannot write preferences in " + dataDir.string()));
        const auto* reopening = dynamic_cast<ReopeningPreferenceStore*>(store.get());
        ASSERT_NE(reopening, nullptr);
        EXPECT_FALSE(reopening->onDisk());
        store->setFloat("gamma", 1.5f);
        EXPECT_EQ(store->getFloat("gamma", 0.0f), 1.5f);
        // Nothing in the way was renamed or replaced.
        EXPECT_FALSE(fs::exists(dataDir / ("prefs.sqlite3.damaged-" + std::string(kStamp))));
    }
}

TEST_F(PreferenceStoreOpenerTest, ReadOnlyDirectoryStillShowsStoredValues) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through read-only permissions";
    {
        auto store = openPreferenceStore(dataDir_, log_, kNow);
        store->setInt("volume", 80);
        store->setFloat("gamma", 1.25f);
    }
    const std::string before = TempDirectory::read(file_);
    // Restored however the test ends, or the directory could not be cleaned up.
    struct Writable {
        fs::path directory;
        ~Writable() { fs::permissions(directory, fs::perms::owner_all); }
    } restore{dataDir_};
    fs::permissions(dataDir_, fs::perms::owner_read | fs::perms::owner_exec);

    auto store = openPreferenceStore(dataDir_, log_, kNow);
    ASSERT_NE(dynamic_cast<ReopeningPreferenceStore*>(store.get()), nullptr);
    EXPECT_EQ(store->getInt("volume", -1), 80);
    EXPECT_EQ(store->getFloat("gamma", 0.0f), 1.25f);
    store->setInt("volume", 10);

    EXPECT_EQ(TempDirectory::read(file_), before);
    ASSERT_THAT(sink_.errors(), SizeIs(1));
    EXPECT_THAT(sink_.errors()[0], HasSubstr("cannot write preferences in " + dataDir_.string()));
    EXPECT_THAT(sink_.errors()[0], HasSubstr("loaded 2 stored values"));
}

}  // namespace
