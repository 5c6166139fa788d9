// The reward and price tables: a coin amount that is bad or out of its range costs only itself
// (its place keeps the built-in amount), with a line naming it, and never reaches a balance; every
// character of the store gets a price.

#include <gmock/gmock.h>

#include <filesystem>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "scenes/GameContent.h"
#include "tests/support/TempDirectory.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Each row loads an economy.json with one fault and compares both tables in full, so a fault in
// one table must leave the other as the file gave it.
TEST(EconomyContentTest, ABadAmountCostsOnlyItself) {
    // A bad amount is replaced by the built-in one at the same index: -5 at index 2 of the rewards
    // becomes 50, and -150 at index 1 of the prices becomes 150. Index 7 lies past the six
    // built-in prices, so the last of them, 2500, is used. A missing array brings back the whole
    // built-in table.
    const struct {
        const char* name;
        const char* file;
        std::vector<int> rewards;
        std::vector<int> prices;
        const char* line;
    } cases[] = {
        {"negative reward",
         R"({"rewardPerLevels": [25, 25, -5], "costOfProduct": [0, 500]})",
         {25, 25, 50},
         {0, 500},
         "economy.json: field 'rewardPerLevels[2]': expected a whole number of coins from 0 to "
         "1000000, found -5"},
        {"reward as text",
         R"({"rewardPerLevels": ["a lot"], "costOfProduct": [0]})",
         {25},
         {0},
         "field 'rewardPerLevels[0]': expected a whole number of coins from 0 to 1000000, found "
         "\"a lot\""},
        {"negative price",
         R"({"rewardPerLevels": [25], "costOfProduct": [0, -150, 400]})",
         {25},
         {0, 150, 400},
         "field 'costOfProduct[1]': expected a whole number of coins"},
        {"price beyond any balance",
         R"({"rewardPerLevels": [25], "costOfProduct": [0, 2147483647]})",
         {25},
         {0, 150},
         "field 'costOfProduct[1]': expected a whole number of coins from 0 to 1000000"},
        {"price past the built-in table",
         R"({"rewardPerLevels": [25], "costOfProduct": [0, 1, 2, 3, 4, 5, 6, null]})",
         {25},
         {0, 1, 2, 3, 4, 5, 6, 2500},
         "field 'costOfProduct[7]'"},
        {"no rewards",
         R"({"costOfProduct": [0]})",
         {25, 25, 50, 50, 75, 75, 100, 100, 125, 125, 150, 150},
         {0},
         "field 'rewardPerLevels': expected an array of whole numbers, found nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory assets;
        TempDirectory::write(assets.path() / "economy.json", c.file);
        CaptureLogSink sink;
        Log log(sink);
        const GameContent content = GameContent::load(assets.path(), log);
        EXPECT_THAT(content.economy.rewardPerLevels, ElementsAreArray(c.rewards));
        EXPECT_THAT(content.economy.costOfProduct, ElementsAreArray(c.prices));
        // Contains is used because the directory lacks the other content files, whose errors land
        // in the same sink.
        EXPECT_THAT(sink.errors(), testing::Contains(HasSubstr(c.line)));
    }
}

TEST(EconomyContentTest, EveryCharacterHasAPriceAndAMissingFileGivesTheBuiltInTables) {
    TempDirectory assets;
    // With the shipped worlds present, the loader knows how many characters need a price. The rows
    // of the test above have no such file, which is why a short list like 0, 500 keeps its length
    // there.
    std::filesystem::copy_file(std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / "worlds.json",
                               assets.path() / "worlds.json");
    // Five prices for six characters, so exactly one is left to fill in.
    TempDirectory::write(assets.path() / "economy.json",
                         R"({"rewardPerLevels": [25], "costOfProduct": [0, 10, 20, 30, 40]})");
    CaptureLogSink sink;
    Log log(sink);
    GameContent content = GameContent::load(assets.path(), log);
    // The expected price list and the 6 in the message below rest on this number, so a change in
    // the shipped worlds stops the test here.
    ASSERT_EQ(content.worlds.characters.size(), 6u);
    // The prices from the file stay, and only the sixth place is filled, with the built-in 2500.
    EXPECT_THAT(content.economy.costOfProduct, ElementsAre(0, 10, 20, 30, 40, 2500));
    EXPECT_THAT(sink.errors(),
                testing::Contains(HasSubstr(
                    "economy.json: field 'costOfProduct': expected a price for each of the 6 "
                    "characters of " +
                    (assets.path() / "worlds.json").string() + ", found 5")));

    // Only the economy file goes away; the worlds stay, so the built-in prices are checked with
    // the same six characters.
    std::filesystem::remove(assets.path() / "economy.json");
    content = GameContent::load(assets.path(), log);
    EXPECT_THAT(content.economy.costOfProduct, ElementsAre(0, 150, 400, 800, 1500, 2500));
    EXPECT_THAT(content.economy.rewardPerLevels, testing::SizeIs(12));
}
