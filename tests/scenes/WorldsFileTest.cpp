// Reading the worlds file: the shipped levels, and bad entries costing only themselves with one
// error line that says where they are.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "saved_state/WorldTable.h"
#include "scenes/WorldsFile.h"
#include "tests/support/ByName.h"
#include "tests/support/ScratchFileTest.h"
#include "tests/support/TempDirectory.h"

namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Checks how readWorldsFile turns a JSON file into WorldsContent, including what it substitutes
// and logs when part of the file is bad. The helpers build a small valid document in memory;
// loadEdited applies a change to it, writes it to the scratch file and reads it back through the
// real reader. Two tables drive the parameterised tests, one damaging a single level and the other
// damaging anything from a colour to the whole root. Errors go in through log_ and are checked in
// sink_, usually as a list of exactly one line, so an extra message fails a test as surely as a
// missing one. The last test covers files that yield no JSON at all.
json spot(double x, double z) { return {{"x", x}, {"z", z}}; }

// Every field is valid here, so an edit is the single cause of any error line. The briefing
// doubles as the level's identity in later checks. The gun's min of 4 matters too: it becomes the
// lower bound that the reader quotes for gun.max. nlohmann turns braces into an object only when
// each element is a pair starting with a string, so the list of guard spots becomes an array.
json level(const std::string& briefing) {
    // Several values deliberately differ from what the reader falls back to: 30 seconds against
    // 60, gun delays of 4 and 6 against 3 and 5. A check can therefore tell a value that was read
    // from one that was substituted.
    return {
        {"timeAloted", 30},        {"objective", "Protect him"},
        {"briefing", briefing},    {"cutSceneDuration", 0.0},
        {"check", false},          {"gun", {{"x", 12.0}, {"z", 0.0}, {"min", 4.0}, {"max", 6.0}}},
        {"target", spot(0, 0)},    {"spawn", spot(4, 4)},
        {"boxes", {spot(5, 1.6)}}, {"guards", {spot(14, 2), spot(15, -2)}}};
}

// Throws if the shipped file can't be parsed or has no "combat" key, which fails the calling test.
// Taking the tuning from the shipped file means that expectations on untouched combat fields, such
// as a runner mass of 70, follow the shipped numbers.
json shippedCombat() {
    std::ifstream shipped(std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / "worlds.json");
    return json::parse(shipped).at("combat");
}

// Two characters, two targets, two worlds ("USA" with levels U0 and U1, "Maxico" with M0 to
// M2) and the shipped combat tuning.
json smallWorlds() {
    // Two targets for two worlds is required: with fewer, the reader logs an error and fills up
    // with grey ones, which would add a line to every test that expects none or one.
    return {{"combat", shippedCombat()},
            {"characters",
             {{{"name", "Rookie"}, {"colour", {0.2, 0.4, 0.9}}},
              {{"name", "Ninja"}, {"colour", {0.3, 0.1, 0.4}}}}},
            {"targets", {{{"colour", {0.9, 0.9, 0.9}}}, {{"colour", {0.1, 0.6, 0.3}}}}},
            {"worlds",
             {{{"name", "USA"}, {"levels", {level("U0"), level("U1")}}},
              {{"name", "Maxico"}, {"levels", {level("M0"), level("M1"), level("M2")}}}}}};
}

// Reduces a world to its briefings in file order, so one ElementsAre shows which levels survived
// and in which places.
std::vector<std::string> briefings(const WorldContent& world) {
    std::vector<std::string> result;
    for (const LevelContent& level : world.levels) result.push_back(level.briefing);
    return result;
}

class WorldsFileTest : public ScratchFileTest {
protected:
    WorldsFileTest() : ScratchFileTest("worlds.json") {}

    // Each call edits a freshly built document, so changes never leak between cases. The edit may
    // replace the root itself, since it receives a reference. Dumping to text and parsing again
    // also fixes how numbers appear in error lines: the double 3e9 is written as 3000000000.0,
    // while the integer 0 stays 0.
    WorldsContent loadEdited(const std::function<void(json&)>& edit) {
        json content = smallWorlds();
        edit(content);
        TempDirectory::write(file_, content.dump());
        return readWorldsFile(file_, log_);
    }
};

TEST_F(WorldsFileTest, TheShippedFileGivesEveryWorldItsLevels) {
    const WorldsContent content =
        readWorldsFile(std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / "worlds.json", log_);
    EXPECT_THAT(sink_.errors(), IsEmpty());
    // Fatal on a mismatch, because the loop below indexes content.worlds by positions in kWorlds.
    ASSERT_THAT(content.worlds, SizeIs(kWorlds.size()));
    for (std::size_t w = 0; w < kWorlds.size(); ++w) {
        // Names are compared position by position: the order of worlds in the file has to match
        // kWorlds, not just the set of names.
        EXPECT_EQ(content.worlds[w].name, kWorlds[w].name);
        EXPECT_THAT(content.worlds[w].levels, testing::Not(IsEmpty())) << kWorlds[w].name;
    }
    EXPECT_THAT(content.targets, SizeIs(kWorlds.size()));
    EXPECT_THAT(content.characters, testing::Not(IsEmpty()));
}

TEST_F(WorldsFileTest, ReadsWhatALevelSays) {
    const WorldsContent content = loadEdited([](json& worlds) {
        // World 1, level 0 is "M0". Its cut scene and check are changed away from 0 and false, the
        // values a level gets by default, so the assertions can't pass on defaults.
        json& first = worlds["worlds"][1]["levels"][0];
        first["cutSceneDuration"] = 4.5;
        first["check"] = true;
    });
    EXPECT_THAT(sink_.errors(), IsEmpty());
    const LevelContent& first = content.worlds[1].levels[0];
    EXPECT_EQ(first.briefing, "M0");
    EXPECT_FLOAT_EQ(first.cutSceneDuration, 4.5f);
    EXPECT_TRUE(first.check);
    EXPECT_FLOAT_EQ(first.gun.at.x, 12.0f);
    EXPECT_FLOAT_EQ(first.gun.max, 6.0f);
    ASSERT_THAT(first.guards, SizeIs(2));
    EXPECT_FLOAT_EQ(first.guards[1].z, -2.0f);
    EXPECT_EQ(content.characters[1].name, "Ninja");
    // The file gives three colour numbers; the fourth, an alpha of 1, is supplied by the reader.
    EXPECT_EQ(content.targets[1].colour, (Colour{0.1f, 0.6f, 0.3f, 1.0f}));
}

TEST_F(WorldsFileTest, ReadsALevelsArenaAndObstaclesAndGivesOldLevelsTheOldGround) {
    const WorldsContent content = loadEdited([](json& worlds) {
        json& first = worlds["worlds"][1]["levels"][0];
        // Whole numbers are written here on purpose or not, and must be accepted wherever metres
        // are expected.
        first["arena"] = {{"minX", -6}, {"maxX", 18}, {"minZ", -8}, {"maxZ", 9}};
        // The car leaves out its size and must get a positive one for its kind; the wall gives its
        // own, in x, y, z order, so 0.7 is its height.
        first["obstacles"] = {{{"kind", "parked car"}, {"x", 3}, {"z", -2}},
                              {{"kind", "low wall"}, {"x", 5}, {"z", 1}, {"size", {2, 0.7, 0.5}}}};
    });
    EXPECT_THAT(sink_.errors(), IsEmpty());
    const LevelContent& first = content.worlds[1].levels[0];
    EXPECT_FLOAT_EQ(first.arena.min.x, -6.0f);
    EXPECT_FLOAT_EQ(first.arena.max.z, 9.0f);
    ASSERT_THAT(first.obstacles, SizeIs(2));
    EXPECT_EQ(first.obstacles[0].kind, ObstacleKind::ParkedCar);
    EXPECT_FLOAT_EQ(first.obstacles[0].at.z, -2.0f);
    EXPECT_GT(first.obstacles[0].size.x, 0.0f) << "a car's usual size";
    EXPECT_EQ(first.obstacles[1].kind, ObstacleKind::LowWall);
    EXPECT_FLOAT_EQ(first.obstacles[1].size.y, 0.7f);

    // Level "M1" was not edited and has neither "arena" nor "obstacles". Leaving them out is
    // legal: it logs nothing and gives the default ground, with min x at -40 and max z at 15, and
    // no obstacles.
    const LevelContent& old = content.worlds[1].levels[1];
    EXPECT_THAT(old.obstacles, IsEmpty());
    EXPECT_FLOAT_EQ(old.arena.min.x, -40.0f);
    EXPECT_FLOAT_EQ(old.arena.max.z, 15.0f);
}

// One way to damage a level, with the line it must cause and the value that must remain. The edit
// receives the JSON of world 1, level 1, and check receives the level read back from the same
// place. The name is also compared in the test body, so renaming "not an object" changes what that
// row expects.
struct BadLevel {
    const char* name;
    std::function<void(json&)> edit;
    // What the error line says after the level's place.
    const char* problem;
    // The bad field's default, in the level that kept its place.
    std::function<void(const LevelContent&)> check;
};

// Each row breaks one thing, since the test demands exactly one error line. The rows show three
// outcomes: a bad plain field takes its default, a bad element of a list is dropped, and a level
// that is no object becomes an all-default level. The quoted text is the reader's exact wording,
// so a change to a range or unit there has to be made here too.
const BadLevel kBadLevels[] = {
    {"missing field", [](json& level) { level.erase("guards"); },
     "field 'guards': expected an array of ground spots, found nothing",
     [](const LevelContent& level) { EXPECT_THAT(level.guards, IsEmpty()); }},
    {"wrong type", [](json& level) { level["guards"] = spot(1, 2); },
     "field 'guards': expected an array of ground spots, found an object",
     [](const LevelContent& level) { EXPECT_THAT(level.guards, IsEmpty()); }},
    {"bad element", [](json& level) { level["guards"][1].erase("z"); },
     "field 'guards[1].z': expected a number of metres from -1000 to 1000, found nothing",
     [](const LevelContent& level) {
         // An ASSERT returns from this lambda only, not from the test that calls it. It has to
         // come before the index below, which would be out of bounds on an empty list.
         ASSERT_THAT(level.guards, SizeIs(1)) << "the bad guard alone is left out";
         EXPECT_FLOAT_EQ(level.guards[0].x, 14.0f);
     }},
    {"text of the wrong type", [](json& level) { level["objective"] = 5; },
     "field 'objective': expected a string, found 5",
     [](const LevelContent& level) { EXPECT_EQ(level.objective, ""); }},
    {"switch of the wrong type", [](json& level) { level["check"] = "no"; },
     "field 'check': expected true or false, found \"no\"",
     [](const LevelContent& level) { EXPECT_FALSE(level.check); }},
    {"bad nested field", [](json& level) { level["gun"]["min"] = "soon"; },
     "field 'gun.min': expected a number of seconds from 0 to 600, found \"soon\"",
     [](const LevelContent& level) {
         // Only min falls back, to 3; max and the gun's position keep the file's 6 and 12. A bad
         // nested field doesn't discard the object around it.
         EXPECT_FLOAT_EQ(level.gun.min, 3.0f);
         EXPECT_FLOAT_EQ(level.gun.max, 6.0f);
         EXPECT_FLOAT_EQ(level.gun.at.x, 12.0f);
     }},
    // Numbers out of their ranges: each would overflow a conversion or show nonsense.
    {"countdown of 3e9 seconds", [](json& level) { level["timeAloted"] = 3e9; },
     "field 'timeAloted': expected a number of seconds from 1 to 3600, found 3000000000.0",
     [](const LevelContent& level) { EXPECT_FLOAT_EQ(level.timeAloted, 60.0f); }},
    {"countdown of nothing", [](json& level) { level["timeAloted"] = 0; },
     "field 'timeAloted': expected a number of seconds from 1 to 3600, found 0",
     [](const LevelContent& level) { EXPECT_FLOAT_EQ(level.timeAloted, 60.0f); }},
    {"cut scene of 1e30 seconds", [](json& level) { level["cutSceneDuration"] = 1e30; },
     "field 'cutSceneDuration': expected a number of seconds from 0 to 600, found 1e+30",
     [](const LevelContent& level) { EXPECT_FLOAT_EQ(level.cutSceneDuration, 0.0f); }},
    {"negative cut scene", [](json& level) { level["cutSceneDuration"] = -1; },
     "field 'cutSceneDuration': expected a number of seconds from 0 to 600, found -1",
     [](const LevelContent& level) { EXPECT_FLOAT_EQ(level.cutSceneDuration, 0.0f); }},
    {"gun delay beyond a float", [](json& level) { level["gun"]["max"] = 1e300; },
     "field 'gun.max': expected a number of seconds from 4 to 600, found 1e+300",
     [](const LevelContent& level) { EXPECT_FLOAT_EQ(level.gun.max, 5.0f); }},
    {"gun delay ending before it starts", [](json& level) { level["gun"]["max"] = 1.0; },
     "field 'gun.max': expected a number of seconds from 4 to 600, found 1.0",
     [](const LevelContent& level) { EXPECT_GE(level.gun.max, level.gun.min); }},
    {"spot far away", [](json& level) { level["spawn"]["x"] = -1e6; },
     "field 'spawn.x': expected a number of metres from -1000 to 1000, found -1000000.0",
     [](const LevelContent& level) {
         // A single spot keeps its good half: x goes back to 0 while z stays at the file's 4. This
         // differs from a spot in the guards list, where one bad coordinate removes the whole
         // entry.
         EXPECT_FLOAT_EQ(level.spawn.x, 0.0f);
         EXPECT_FLOAT_EQ(level.spawn.z, 4.0f);
     }},
    {"not an object", [](json& level) { level = 3; }, "expected an object, found 3",
     [](const LevelContent& level) {
         // With no object to read, the level is left with its defaults, 60 seconds and no boxes,
         // but it still takes up its place in the list.
         EXPECT_FLOAT_EQ(level.timeAloted, 60.0f);
         EXPECT_THAT(level.boxes, IsEmpty());
     }},
    {"obstacle of an unknown kind",
     [](json& level) {
         level["obstacles"] = {{{"kind", "tank"}, {"x", 1}, {"z", 1}}};
     },
     "field 'obstacles[0].kind': expected wall, barrier, pillar, parked car, crate, low wall or "
     "fence, found \"tank\"",
     [](const LevelContent& level) { EXPECT_THAT(level.obstacles, IsEmpty()); }},
    {"low wall over the bullet's line",
     [](json& level) {
         // The middle number is the height. At 1.5 the wall is refused, while the 0.7 wall in the
         // obstacle test above is accepted. The whole obstacle is dropped rather than lowered.
         level["obstacles"] = {{{"kind", "low wall"}, {"x", 1}, {"z", 1}, {"size", {2, 1.5, 0.5}}}};
     },
     "field 'obstacles[0].size': expected a low wall no higher than the bullet's line",
     [](const LevelContent& level) { EXPECT_THAT(level.obstacles, IsEmpty()); }},
    {"arena inside out",
     [](json& level) {
         // From minX 5 to maxX -5 the width is -10, below the required 4, although the depth from
         // -8 to 9 is a fine 17. The error names the arena as a whole, and min x returns to -40
         // instead of keeping the 5.
         level["arena"] = {{"minX", 5}, {"maxX", -5}, {"minZ", -8}, {"maxZ", 9}};
     },
     "field 'arena': expected an arena at least 4 m across each way",
     [](const LevelContent& level) { EXPECT_FLOAT_EQ(level.arena.min.x, -40.0f); }},
};

// WithParamInterface adds just the parameter; the fixture already brings gtest's Test base, which
// TestWithParam would add a second time.
class BadLevelTest : public WorldsFileTest, public testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevelTest, KeepsItsPlaceAndTheFieldItsDefaultWithOneLineSayingWhere) {
    const WorldsContent content =
        loadEdited([](json& worlds) { GetParam().edit(worlds["worlds"][1]["levels"][1]); });
    // ElementsAre with one matcher means exactly one error. Its place counts from zero and
    // includes the world's name, so the damaged level, second in the second world, is "world 1
    // "Maxico", level 1".
    EXPECT_THAT(sink_.errors(),
                ElementsAre(AllOf(HasSubstr(file_.string() + ": world 1 \"Maxico\", level 1: "),
                                  HasSubstr(GetParam().problem))));
    ASSERT_THAT(content.worlds, SizeIs(2));
    EXPECT_THAT(briefings(content.worlds[0]), ElementsAre("U0", "U1"));
    // Other rows leave the briefing alone, so it still reads "M1". A level replaced by the number
    // 3 has no briefing left and shows an empty one. Either way "M2" must stay third: dropping the
    // bad level would shift later levels to other indices.
    const std::string kept = std::string(GetParam().name) == "not an object" ? "" : "M1";
    EXPECT_THAT(briefings(content.worlds[1]), ElementsAre("M0", kept, "M2"));
    GetParam().check(content.worlds[1].levels[1]);
    EXPECT_THAT(content.characters, SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(Edits, BadLevelTest, testing::ValuesIn(kBadLevels), byName);

// Like BadLevel, but the edit receives the document's root and check the whole content. The line
// starts with ": " because it is appended directly to the file's path.
struct BadEntry {
    const char* name;
    std::function<void(json&)> edit;
    // What the error line says after the file's name.
    const char* line;
    // What is left of the content.
    std::function<void(const WorldsContent&)> check;
};

// Covers damage outside a single level: worlds, characters, targets, combat tuning and the root.
// Many rows also look at an untouched neighbour, to prove that the error cost nothing else.
const BadEntry kBadEntries[] = {
    {"world name of the wrong type", [](json& worlds) { worlds["worlds"][1]["name"] = 2; },
     ": world 1: field 'name': expected a string, found 2",
     [](const WorldsContent& content) {
         // With its name unreadable, the world can be identified in the error by index alone,
         // hence "world 1:" without a quoted name. Its levels are still read.
         EXPECT_EQ(content.worlds[1].name, "");
         EXPECT_THAT(briefings(content.worlds[1]), ElementsAre("M0", "M1", "M2"));
     }},
    {"levels not a list", [](json& worlds) { worlds["worlds"][1]["levels"] = "none"; },
     ": world 1 \"Maxico\": field 'levels': expected an array of levels, found \"none\"",
     [](const WorldsContent& content) {
         EXPECT_EQ(content.worlds[1].name, "Maxico");
         EXPECT_THAT(content.worlds[1].levels, IsEmpty());
         EXPECT_THAT(briefings(content.worlds[0]), ElementsAre("U0", "U1"));
     }},
    {"world not an object", [](json& worlds) { worlds["worlds"][0] = nullptr; },
     ": world 0: expected an object, found null",
     [](const WorldsContent& content) {
         // The null entry still counts as world 0, with no levels, so "Maxico" stays at index 1.
         ASSERT_THAT(content.worlds, SizeIs(2));
         EXPECT_THAT(content.worlds[0].levels, IsEmpty());
         EXPECT_THAT(briefings(content.worlds[1]), ElementsAre("M0", "M1", "M2"));
     }},
    {"colour of two numbers",
     [](json& worlds) {
         // An array, not an object, because its first element isn't a string. It has the right
         // type but the wrong length, which gets a different message from a missing colour.
         worlds["characters"][0]["colour"] = {1, 0};
     },
     ": character 0: field 'colour': expected three numbers (red, green, blue), found an array",
     [](const WorldsContent& content) {
         ASSERT_THAT(content.characters, SizeIs(2));
         EXPECT_EQ(content.characters[1].name, "Ninja");
         EXPECT_THAT(content.worlds[1].levels, SizeIs(3));
     }},
    {"target without a colour", [](json& worlds) { worlds["targets"][1].erase("colour"); },
     ": target 1: field 'colour': expected an array of numbers, found nothing",
     [](const WorldsContent& content) {
         ASSERT_THAT(content.targets, SizeIs(2));
         EXPECT_EQ(content.targets[0].colour, (Colour{0.9f, 0.9f, 0.9f, 1.0f}));
     }},
    {"colour beyond full",
     [](json& worlds) {
         // Red and blue are within 0 to 1 and only green is not, yet the result checked below is
         // grey in all three channels: a colour is taken whole or not at all.
         worlds["targets"][1]["colour"] = {0.5, 255, 0};
     },
     ": target 1: field 'colour[1]': expected a number from 0 to 1, found 255",
     [](const WorldsContent& content) {
         ASSERT_THAT(content.targets, SizeIs(2));
         EXPECT_EQ(content.targets[1].colour, (Colour{0.5f, 0.5f, 0.5f, 1.0f})) << "the stand-in";
     }},
    {"no worlds", [](json& worlds) { worlds.erase("worlds"); },
     ": field 'worlds': expected an array of worlds, found nothing",
     [](const WorldsContent& content) {
         EXPECT_THAT(content.worlds, IsEmpty());
         EXPECT_THAT(content.characters, SizeIs(2));
     }},
    {"combat tuning without a number",
     [](json& worlds) { worlds["combat"]["runner"].erase("runSpeed"); },
     ": field 'combat.runner.runSpeed': expected a number of metres per second from 0.1 to 50, "
     "found nothing",
     [](const WorldsContent& content) {
         // The remaining tuning must survive a missing number: the speed falls back to 5 while the
         // mass is still read.
         EXPECT_EQ(content.combat.runner.controller.runSpeed, 5.0f) << "the built-in speed";
         EXPECT_EQ(content.combat.runner.mass, 70.0f) << "the other fields as the file says";
         EXPECT_THAT(content.worlds[1].levels, SizeIs(3));
     }},
    {"combat number that is text", [](json& worlds) { worlds["combat"]["box"]["mass"] = "heavy"; },
     ": field 'combat.box.mass': expected a number of kilograms from 0.1 to 10000, found "
     "\"heavy\"",
     [](const WorldsContent& content) {
         EXPECT_EQ(content.combat.box.mass, 20.0f);
         EXPECT_EQ(content.combat.runner.mass, 70.0f);
     }},
    {"run speed of 1e30", [](json& worlds) { worlds["combat"]["runner"]["runSpeed"] = 1e30; },
     ": field 'combat.runner.runSpeed': expected a number of metres per second from 0.1 to 50, "
     "found 1e+30",
     [](const WorldsContent& content) {
         EXPECT_EQ(content.combat.runner.controller.runSpeed, 5.0f);
     }},
    {"negative mass", [](json& worlds) { worlds["combat"]["runner"]["mass"] = -70; },
     ": field 'combat.runner.mass': expected a number of kilograms from 0.1 to 10000, found -70",
     [](const WorldsContent& content) { EXPECT_EQ(content.combat.runner.mass, 70.0f); }},
    {"no health", [](json& worlds) { worlds["combat"]["runner"]["maxHealth"] = 0; },
     ": field 'combat.runner.maxHealth': expected a number from 1 to 100000, found 0",
     [](const WorldsContent& content) { EXPECT_EQ(content.combat.runner.maxHealth, 100.0f); }},
    {"knee bending past its stop",
     [](json& worlds) { worlds["combat"]["ragdoll"]["knee"]["low"] = 10; },
     ": field 'combat.ragdoll.knee.low': expected a number of degrees from -180 to 0, found 10",
     [](const WorldsContent& content) {
         // The file's "low" ends up in lowDegrees. A value of 10 lies outside -180 to 0, so the
         // stop goes back to -140.
         EXPECT_EQ(content.combat.ragdoll.knee.lowDegrees, -140.0f);
     }},
    {"no dances", [](json& worlds) { worlds["combat"]["danceAnimations"] = json::array(); },
     ": field 'combat.danceAnimations': expected at least one animation state, found an array",
     [](const WorldsContent& content) { EXPECT_THAT(content.combat.danceAnimations, SizeIs(6)); }},
    {"no combat part", [](json& worlds) { worlds.erase("combat"); },
     ": field 'combat': expected an object, found nothing",
     [](const WorldsContent& content) {
         EXPECT_EQ(content.combat.runner.controller.runSpeed, 5.0f);
         EXPECT_EQ(content.combat.ragdoll.partMass, 6.0f);
     }},
    {"fewer targets than worlds", [](json& worlds) { worlds["targets"].erase(1); },
     ": field 'targets': expected one target per world (2), found 1; the rest are grey stand-ins",
     [](const WorldsContent& content) {
         // One target was erased, yet two come back: the list is padded to the number of worlds so
         // that every world index has a target.
         ASSERT_THAT(content.targets, SizeIs(2));
         EXPECT_EQ(content.targets[1].colour, (Colour{0.5f, 0.5f, 0.5f, 1.0f}));
     }},
    {"not an object", [](json& worlds) { worlds = json::array(); },
     ": expected an object, found an array",
     [](const WorldsContent& content) { EXPECT_THAT(content.worlds, IsEmpty()); }},
};

class BadWorldsEntryTest : public WorldsFileTest, public testing::WithParamInterface<BadEntry> {};

// No size checks are made before calling check, so a row that indexes a list has to guard itself
// where the entry could be gone.
TEST_P(BadWorldsEntryTest, GivesOneLineSayingWhereAndCostsOnlyItself) {
    const WorldsContent content = loadEdited(GetParam().edit);
    EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr(file_.string() + GetParam().line)));
    GetParam().check(content);
}

INSTANTIATE_TEST_SUITE_P(Edits, BadWorldsEntryTest, testing::ValuesIn(kBadEntries), byName);

// All cases must end alike: no worlds, the default combat tuning, and a single line telling
// unreadable from unparsable. The reader has to return normally each time, since an exception
// would fail the test.
TEST_F(WorldsFileTest, AFileThatCannotBeReadGivesOneLineNoWorldsAndTheBuiltInTuning) {
    const std::filesystem::path directory = directory_.path() / "directory.json";
    std::filesystem::create_directory(directory);
    const std::filesystem::path fifo = directory_.path() / "fifo.json";
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here does. A reader that opened it before checking the file's type would hang the test
    // instead of failing it. If mkfifo failed, the row would be testing a missing file, so that is
    // fatal.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::filesystem::path file;
        const char* text;  // written to the file first, unless null
        std::string line;
    } cases[] = {
        {"empty", file_, "", file_.string() + ": not valid JSON"},
        {"cut short", file_, "{\"worlds\": [", file_.string() + ": not valid JSON"},
        {"missing", directory_.path() / "absent.json", nullptr, "absent.json: cannot be read"},
        {"a directory", directory, nullptr, "directory.json: cannot be read (not a plain file)"},
        {"a FIFO, which would wait for a writer", fifo, nullptr,
         "fifo.json: cannot be read (not a plain file)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one sink. Without clearing it, the second case would see two errors and
        // fail the one-line check.
        sink_.clear();
        // Tests the pointer, not the length: the "empty" row has a non-null "" and does write a
        // file of no bytes. Rows with null leave their path alone, so absent.json stays absent.
        // "cut short" then overwrites the same scratch file.
        if (c.text) TempDirectory::write(c.file, c.text);
        const WorldsContent content = readWorldsFile(c.file, log_);
        EXPECT_THAT(content.worlds, IsEmpty());
        EXPECT_EQ(content.combat.runner.controller.runSpeed, 5.0f);
        EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr(c.line)));
    }
}

}  // namespace
