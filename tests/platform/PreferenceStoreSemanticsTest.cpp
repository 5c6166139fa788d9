// The behaviour every PreferenceStore must share, run against each implementation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "core/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Each test below runs once per store type, on a fresh store built by the constructor. Tests reach
// members through this-> because the base class depends on the type parameter.
template <typename Store>
class PreferenceStoreSemanticsTest : public testing::Test {
protected:
    PreferenceStoreSemanticsTest() {
        if constexpr (std::is_same_v<Store, SqlitePreferenceStore>) {
            // The file store comes from a factory that returns an error code beside the store, so
            // a failed open is reported here with its detail and not only as odd behaviour later.
            auto opened = SqlitePreferenceStore::open(directory_.path() / "prefs.sqlite3", log_);
            EXPECT_EQ(opened.error, SqlitePreferenceStore::OpenError::None) << opened.detail;
            store_ = std::move(opened.store);
        } else {
            store_ = std::make_unique<Store>();
        }
    }

    // A failing statement is only visible in the log, so every test also checks it stayed clean.
    void TearDown() override { EXPECT_THAT(sink_.errors(), IsEmpty()); }
    // The file store says once per key that a fraction was read as an int; the memory store,
    // whose values the game itself wrote, says nothing.
    void forgiveFractionLines() {
        // Exactly one line is expected, so a test calling this must have read a fraction as an int
        // for one key only.
        if constexpr (std::is_same_v<Store, SqlitePreferenceStore>) {
            EXPECT_THAT(sink_.errors(),
                        testing::ElementsAre(testing::HasSubstr("which is not a whole number")));
        }
        // Clearing lets the check in TearDown pass, so this has to be called after the reads that
        // cause the line.
        sink_.clear();
    }

    // Keeps the order of entries(), so comparing the result checks sorting as well as content.
    [[nodiscard]] std::vector<std::string> keys() {
        std::vector<std::string> result;
        for (const auto& entry : store_->entries()) result.push_back(entry.key);
        return result;
    }

    TempDirectory directory_;
    CaptureLogSink sink_;
    Log log_{sink_};
    // Declared last so that it is destroyed first, while the log it was given and the directory
    // holding its file still exist.
    std::unique_ptr<PreferenceStore> store_;
};

using StoreTypes = testing::Types<MemoryPreferenceStore, SqlitePreferenceStore>;
TYPED_TEST_SUITE(PreferenceStoreSemanticsTest, StoreTypes);

TYPED_TEST(PreferenceStoreSemanticsTest, ValuesRoundTripExactly) {
    constexpr std::int32_t ints[] = {0, -1, 42, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};
    // Values that a lossy path would change: 0.1f suffers from short decimal text, denorm_min from
    // flushing to zero, and the extremes and infinities from range limits.
    constexpr float floats[] = {0.0f,
                                0.1f,
                                -3.25f,
                                std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::lowest(),
                                std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()};
    // All written before any is read, so one key clobbering another shows up.
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        this->store_->setInt("int." + std::to_string(i), ints[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        this->store_->setFloat("float." + std::to_string(i), floats[i]);
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        // The default 7 is not among the written values, here or in the float loop, so a lost key
        // cannot pass as a correct read.
        EXPECT_EQ(this->store_->getInt("int." + std::to_string(i), 7), ints[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(this->store_->getFloat("float." + std::to_string(i), 7.0f), floats[i]) << i;
    }
}

TYPED_TEST(PreferenceStoreSemanticsTest, AbsentKeyOrAFractionReadAsAnIntAnswersTheDefault) {
    this->store_->setInt("volume", 80);
    this->store_->setFloat("sensitivity", 1.5f);
    this->store_->setFloat("TotalCoinsEarned", 300.0f);

    EXPECT_EQ(this->store_->getInt("missing"), 0);
    EXPECT_EQ(this->store_->getInt("missing", -5), -5);
    EXPECT_EQ(this->store_->getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(this->store_->getFloat("volume", 2.5f), 80.0f) << "an int is its float";
    EXPECT_EQ(this->store_->getInt("TotalCoinsEarned", -5), 300) << "a whole float its int";
    // 1.5 is not rounded or truncated; the caller's default comes back. This is the only fraction
    // read as an int here, so the file store logs one line.
    EXPECT_EQ(this->store_->getInt("sensitivity", -5), -5);
    // Reading as the other kind must not disturb the stored value.
    EXPECT_EQ(this->store_->getInt("volume"), 80);
    EXPECT_EQ(this->store_->getFloat("sensitivity", 0.0f), 1.5f);
    // Index 0 is TotalCoinsEarned because upper-case T sorts before the lower-case keys. It is
    // still the float that was written, although it was read as an int above.
    EXPECT_EQ(this->store_->entries()[0].value, PreferenceStore::Value(300.0f));
    this->forgiveFractionLines();
}

TYPED_TEST(PreferenceStoreSemanticsTest, WritingTheOtherKindReplacesTheValue) {
    this->store_->setFloat("speed", 1.5f);
    this->store_->setInt("speed", 3);
    EXPECT_EQ(this->store_->getInt("speed", -1), 3);
    // The int replaces the float under the same key; a store keeping the kinds apart could still
    // list 1.5 here.
    EXPECT_EQ(this->store_->entries()[0].value, PreferenceStore::Value(3));

    this->store_->setFloat("speed", 0.25f);
    EXPECT_EQ(this->store_->getFloat("speed", -1.0f), 0.25f);
    // 0.25 has no whole value, so the default answers, and the earlier int 3 must not reappear.
    EXPECT_EQ(this->store_->getInt("speed", -1), -1);
    this->forgiveFractionLines();

    const auto entries = this->store_->entries();
    // Three writes of both kinds leave one entry. ASSERT stops the test before the index below if
    // the list is empty.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, PreferenceStore::Value(0.25f));
}

TYPED_TEST(PreferenceStoreSemanticsTest, DeleteKeyRemovesOnlyThatKey) {
    this->store_->setInt("a", 1);
    this->store_->setFloat("b", 2.0f);
    this->store_->deleteKey("a");
    // Deleting a key that was never written is a quiet no-op: TearDown would fail on an error
    // line.
    this->store_->deleteKey("never-written");

    EXPECT_EQ(this->store_->getInt("a", -1), -1);
    EXPECT_EQ(this->store_->getFloat("b", -1.0f), 2.0f);
    EXPECT_THAT(this->keys(), ElementsAre("b"));
}

TYPED_TEST(PreferenceStoreSemanticsTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    this->store_->setInt("a", 1);
    this->store_->setFloat("b", 2.0f);
    this->store_->deleteAll();
    EXPECT_THAT(this->store_->entries(), IsEmpty());
    EXPECT_EQ(this->store_->getInt("a", -1), -1);

    // Writing again under a deleted key shows that only the contents went, not the store's ability
    // to hold values.
    this->store_->setInt("a", 3);
    EXPECT_EQ(this->store_->getInt("a", -1), 3);
}

TYPED_TEST(PreferenceStoreSemanticsTest, EntriesAreSortedByKeyBytes) {
    this->store_->setInt("b", 2);
    this->store_->setFloat("aa", 0.5f);
    this->store_->setInt("\xc3\xa9", 5);  // "é" sorts after every ASCII key, as in UTF-8 bytes
    this->store_->setInt("B", 1);
    this->store_->setInt("a.b", 4);
    this->store_->setInt("a", 3);

    const auto entries = this->store_->entries();
    // Byte order puts B (0x42) before a (0x61), a prefix before its extensions, and "a.b" before
    // "aa" because '.' is 0x2e. The byte 0xc3 comes last only if compared as unsigned; as a signed
    // char it would come first.
    EXPECT_THAT(this->keys(), ElementsAre("B", "a", "a.b", "aa", "b", "\xc3\xa9"));
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[3].value, PreferenceStore::Value(0.5f));
    EXPECT_EQ(entries[5].value, PreferenceStore::Value(5));
}

TYPED_TEST(PreferenceStoreSemanticsTest, AnyKeyIsStoredAsPlainData) {
    // Quotes, SQL text, a parameter marker, LIKE wildcards, the empty string and a 10000-byte key
    // must all behave as ordinary names.
    const std::vector<std::string> awkward = {
        "x'); DROP TABLE prefs; --",
        "\"; DELETE FROM prefs; --",
        "?1",
        "100%_match",
        "",
        " spaced key ",
        "\xe6\x97\xa5\xe6\x9c\xac",
        std::string(10000, 'k'),
    };
    for (std::size_t i = 0; i < awkward.size(); ++i) {
        // Each key gets its own number, so a key matched as a pattern or mistaken for another
        // returns the wrong value. "?1" at index 2 holds 102, checked again after the delete.
        this->store_->setInt(awkward[i], static_cast<std::int32_t>(i) + 100);
    }
    for (std::size_t i = 0; i < awkward.size(); ++i) {
        EXPECT_EQ(this->store_->getInt(awkward[i], -1), static_cast<std::int32_t>(i) + 100)
            << awkward[i].substr(0, 40);
    }
    auto sorted = awkward;
    // std::string compares bytes as unsigned, the same order the store promises, so the expected
    // list can be computed.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_THAT(this->keys(), ElementsAreArray(sorted));

    this->store_->deleteKey("x'); DROP TABLE prefs; --");
    EXPECT_EQ(this->store_->getInt("?1", -1), 102);
    // Only the named key may go: eight keys become seven.
    EXPECT_EQ(this->keys().size(), awkward.size() - 1);
}

TYPED_TEST(PreferenceStoreSemanticsTest, NanIsRefusedAndTheOldValueKept) {
    this->store_->setFloat("gamma", 1.25f);
    // An overwrite and a first write are both tried. SQLite turns a bound NaN into NULL, so
    // without a refusal the old value could be lost.
    this->store_->setFloat("gamma", std::numeric_limits<float>::quiet_NaN());
    this->store_->setFloat("fresh", std::numeric_limits<float>::quiet_NaN());

    EXPECT_EQ(this->store_->getFloat("gamma", 0.0f), 1.25f);
    // The refused first write must not leave an entry behind for "fresh".
    EXPECT_THAT(this->keys(), ElementsAre("gamma"));
    this->sink_.clear();  // the file store reports the refusal; that is expected here
}

}  // namespace
