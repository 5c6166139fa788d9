// Reading the menu's content file: the shipped texts, and bad entries costing only themselves.

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "saved_state/WorldTable.h"
#include "scenes/MenuFile.h"
#include "tests/support/TempDirectory.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a menu that reads without errors, for tests to spoil in one place. Entries follow the
// order of kWorlds and use its names letter for letter, because the reader matches each entry to
// the world at the same index: the row with Mexico in place of Maxico is rejected.
json validMenu() {
    json worlds = json::array();
    for (const World& world : kWorlds) {
        worlds.push_back({{"world", world.name},
                          {"mission", "Guard " + std::string(world.name)},
                          {"descriptions", {"one", "two", "three", "four"}}});
    }
    // These numbers differ from the built-in ones where a test depends on it: 150 coins here
    // against 200 when the file cannot be read.
    return {{"loadingDelayTime", 1.5},
            {"letterPause", 0.02},
            {"firstRunCoins", 150},
            {"worlds", worlds}};
}

// Sends the JSON through a real file, so parsing is covered as well. The directory lives until the
// function returns, and the errors stay behind in the caller's sink.
MenuContent read(const json& menu, CaptureLogSink& sink) {
    TempDirectory directory;
    TempDirectory::write(directory.path() / "menu.json", menu.dump());
    Log log(sink);
    return readMenuFile(directory.path() / "menu.json", log);
}

}  // namespace

TEST(MenuFileTest, TheShippedMenuGivesEveryWorldAMissionAndAtLeastThreeDrawnTexts) {
    CaptureLogSink sink;
    Log log(sink);
    const MenuContent menu = readMenuFile(std::string(BULLET_GUARD_ASSETS_DIR) + "/menu.json", log);
    EXPECT_THAT(sink.errors(), IsEmpty());
    // Has to stop on a wrong size, as an entry too few would leave a world unchecked by the loop.
    ASSERT_EQ(menu.worlds.size(), kWorlds.size());
    for (const WorldTexts& world : menu.worlds) {
        EXPECT_FALSE(world.mission.empty());
        // The last text is never drawn.
        EXPECT_GE(world.descriptions.size(), 4u);
    }
    EXPECT_GT(menu.firstRunCoins, 0);
}

// Applies one edit to a fresh valid menu and expects exactly one error line. The rows cover values
// below and above a range, a wrong type, a misnamed world and an empty list.
TEST(MenuFileTest, ABadEntryCostsOnlyItselfWithOneLineSayingWhere) {
    const struct {
        const char* name;
        // Changes the menu in place, so each row needs the new copy that the loop makes for it.
        std::function<void(json&)> edit;
        const char* line;
    } cases[] = {
        {"negative delay", [](json& m) { m["loadingDelayTime"] = -1; },
         "menu.json: field 'loadingDelayTime': expected a number of seconds from 0 to 600, found "
         "-1"},
        {"endless letter pause", [](json& m) { m["letterPause"] = 1e30; },
         "menu.json: field 'letterPause': expected a number of seconds from 0 to 600, found 1e+30"},
        {"coins as text", [](json& m) { m["firstRunCoins"] = "many"; },
         "menu.json: field 'firstRunCoins': expected a whole number of coins from 0 to 1000000, "
         "found \"many\""},
        {"coins at the top of the range", [](json& m) { m["firstRunCoins"] = 2147483647; },
         "menu.json: field 'firstRunCoins': expected a whole number of coins from 0 to 1000000, "
         "found 2147483647"},
        {"world out of order", [](json& m) { m["worlds"][2]["world"] = "Mexico"; },
         "menu.json: world 2 \"Maxico\": field 'world': expected \"Maxico\", found \"Mexico\""},
        {"no texts", [](json& m) { m["worlds"][6]["descriptions"] = json::array(); },
         "menu.json: world 6 \"China\": field 'descriptions': expected at least one text, found "
         "an array"},
    };
    for (const auto& c : cases) {
        json menu = validMenu();
        c.edit(menu);
        CaptureLogSink sink;
        const MenuContent read_ = read(menu, sink);
        // Stops on any other count, since the next line reads the first error.
        ASSERT_EQ(sink.errors().size(), 1u) << c.name;
        // Only the end of the line is compared, because the path before menu.json belongs to a
        // temporary directory.
        EXPECT_THAT(sink.errors()[0], testing::EndsWith(c.line)) << c.name;
        // A rejected entry does not shorten the list, so an index into kWorlds still fits the
        // result.
        EXPECT_EQ(read_.worlds.size(), kWorlds.size()) << c.name;
        EXPECT_EQ(read_.worlds[0].descriptions.size(), 4u) << c.name << ": the others are kept";
    }
}

TEST(MenuFileTest, AMissingWorldIsReportedAndTheOthersAreKept) {
    json menu = validMenu();
    // Takes out the last entry, China, leaving six for seven worlds. The entries before it keep
    // their index, so only one line is logged.
    menu["worlds"].erase(6);
    CaptureLogSink sink;
    const MenuContent content = read(menu, sink);
    EXPECT_THAT(sink.errors(), ElementsAre(testing::HasSubstr(
                                   "field 'worlds': expected one entry per world (7), found 6")));
    EXPECT_THAT(content.worlds[6].mission, testing::StartsWith("China: ")) << "built in";
    EXPECT_FALSE(content.worlds[6].descriptions.empty());
    // World 5 still has its text from the file, in the wording of validMenu(), while world 6 above
    // has the built-in one.
    EXPECT_EQ(content.worlds[5].mission, "Guard Turky");
    EXPECT_FLOAT_EQ(content.loadingDelayTime, 1.5f);
}

// Without its file the menu still has a text for every world to type, so a world can be chosen.
TEST(MenuFileTest, AMissingOrUnreadableFileGivesTheBuiltInTexts) {
    TempDirectory directory;
    // A path that exists but is a directory, so looking for existence alone would not be enough to
    // detect it.
    std::filesystem::create_directory(directory.path() / "directory.json");
    // Cut off after the key, so the file opens and reads but does not parse.
    TempDirectory::write(directory.path() / "broken.json", "{\"worlds\": ");
    for (const char* name : {"absent.json", "directory.json", "broken.json"}) {
        CaptureLogSink sink;
        Log log(sink);
        const MenuContent menu = readMenuFile(directory.path() / name, log);
        EXPECT_THAT(sink.errors(), ElementsAre(testing::HasSubstr(name))) << name;
        ASSERT_EQ(menu.worlds.size(), kWorlds.size()) << name;
        // The built-in missions begin with the world's own name, which ties each text to the right
        // index and tells it apart from the Guard texts used above.
        for (std::size_t w = 0; w < kWorlds.size(); ++w) {
            EXPECT_THAT(menu.worlds[w].mission, testing::StartsWith(std::string(kWorlds[w].name)))
                << name;
            EXPECT_FALSE(menu.worlds[w].descriptions.empty()) << name;
        }
        // The built-in amount, so a new player still gets coins when the file is of no use.
        EXPECT_EQ(menu.firstRunCoins, 200) << name;
    }
}
