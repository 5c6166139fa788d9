/*
 * Checks the menu's path from world selection to a loaded level: which levels are open, how a
 * world's description is typed and when the OK button appears. The stored world index ties the
 * screens together: choosing a world writes it, and the level list and the loading step read it.
 * Typing advances only while frames run, so the tests alternate between menu calls and spans of
 * simulated time. Two smaller fixtures cover the component that shows one drawn object and the
 * built-in texts used when the menu file cannot be read.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <set>

#include "front_end/MainMenuActivator.h"
#include "saved_state/WorldTable.h"
#include "tests/doubles/AudioEvents.h"
#include "tests/shipped/MenuFixture.h"
#include "tests/support/TempDirectory.h"

using ::testing::ElementsAre;

class WorldSelectionTest : public MenuFixture {
protected:
    WorldSelectionTest() { launch(); }

    // The world is stored first because the level list reads it from the preferences. levelBack
    // then closes the locks left open by an earlier world, since showLevelSelection only opens
    // them.
    void openLevelList(int world) {
        prefs.setInt(PreferenceKeys::SelectedWorld, world);
        menu().levelBack();
        menu().showLevelSelection();
    }

    // Indices come out in ascending order, so a result can be compared with a plain list such as
    // {0, 1}.
    std::vector<int> openLevels() {
        std::vector<int> open;
        for (int i = 0; i < static_cast<int>(menu().Levels.size()); ++i) {
            if (!locked(i)) open.push_back(i);
        }
        return open;
    }

    // Frames until the typing runs have each typed one more letter.
    void nextLetter() { runSeconds(kLetterPause + 0.02); }
};

TEST_F(WorldSelectionTest, TheLevelListOpensLevelsUpToTheWorldsUnlockIndex) {
    ASSERT_EQ(menu().Levels.size(), 3u) << "one button per level of the largest world";
    // The unlock index is inclusive: 1 opens levels 0 and 1. An absent key acts like 0, 9 stops at
    // the three buttons there are, and -1 leaves even level 0 locked.
    const struct {
        const char* name;
        std::optional<int> unlocked;
        std::vector<int> open;
    } cases[] = {{"absent", std::nullopt, {0}},
                 {"one", 1, {0, 1}},
                 {"beyond the buttons", 9, {0, 1, 2}},
                 {"negative", -1, {}}};
    for (const auto& c : cases) {
        prefs.deleteKey(kWorlds[2].unlockKey);
        if (c.unlocked) prefs.setInt(kWorlds[2].unlockKey, *c.unlocked);
        openLevelList(2);
        EXPECT_EQ(openLevels(), c.open) << c.name;
    }
    // Without levelBack the locks opened for one world stay open for the next.
    prefs.setInt(kWorlds[2].unlockKey, 2);
    openLevelList(2);
    prefs.setInt(PreferenceKeys::SelectedWorld, 3);
    menu().showLevelSelection();
    // World 3 has no unlock stored, so on its own it would open level 0 alone; levels 1 and 2 are
    // left over from world 2.
    EXPECT_THAT(openLevels(), ElementsAre(0, 1, 2));
    menu().levelBack();
    EXPECT_THAT(openLevels(), ElementsAre());
}

TEST_F(WorldSelectionTest, ChinasLevelListLogsItsIndexAndName) {
    // Clearing the log makes the first two lines those of opening the list, not of the launch.
    logSink.clear();
    openLevelList(6);
    const auto& lines = logSink.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "6");
    EXPECT_EQ(lines[1].text, "China");
    EXPECT_TRUE(shown("MissionDetails/China"));
    EXPECT_FALSE(shown("MissionDetails/USA"));
}

TEST_F(WorldSelectionTest, ALockedLevelIgnoresItsButtonAndAnOpenOneLoadsTheWorld) {
    // An unlock index of 1 leaves level 2 as the locked one.
    prefs.setInt(kWorlds[4].unlockKey, 1);
    openLevelList(4);
    press("selectLevel(2)");
    frames(1);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedLevel, -1), -1);
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 0);

    // Called directly, because the list has three buttons and none for level 7.
    menu().selectLevel(7);
    EXPECT_TRUE(logSink.contains("the level list has no level button 7"));

    press("selectLevel(1)");
    EXPECT_TRUE(shown("loadingImage"));
    frames(1);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedLevel), 1);
    // Scene 0 is the menu, so world 4 loads scene 5.
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 5);
}

// A stored world another program set beyond the int range's end names no scene: the menu stays.
TEST_F(WorldSelectionTest, AStoredWorldAtTheTopOfTheRangeLoadsNothing) {
    prefs.setInt(PreferenceKeys::SelectedWorld, std::numeric_limits<int>::max());
    menu().ShowLoading();
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 0);
    // A world's scene index is one above its own, which would overflow here. The logged number
    // shows that the index stays at the top of the range instead of wrapping to a negative one.
    EXPECT_TRUE(logSink.contains("no scene with build index 2147483647; staying in this scene"));
}

// The screen opens on the world stored last (the first for a stored index out of range), its
// plate and description already there, instead of on empty panels.
TEST_F(WorldSelectionTest, OpensOnTheStoredWorldWithItsPlateAndDescriptionAtOnce) {
    // Valid worlds run from 0 to 6, so 9 falls back to world 0.
    for (const auto& [stored, plate] : {std::pair{2, "Names/Maxico"}, std::pair{9, "Names/USA"}}) {
        prefs.setInt(PreferenceKeys::SelectedWorld, stored);
        press("showSelectionScene");
        press("selectedPlayer");
        EXPECT_TRUE(shown(plate)) << stored;
        // The whole text is up without any time being run for typing.
        EXPECT_EQ(text("_text"), "Alpha") << stored;
        EXPECT_TRUE(shown("OkButton")) << stored;
        press("BackFromWorlSelection");
        press("backFromLevelSelection");
    }
}

TEST_F(WorldSelectionTest, ChoosingAWorldStoresItAndTypesADescriptionLetterByLetter) {
    press("showSelectionScene");
    press("selectedPlayer");
    press("ShowWorldSelection(1)");
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedWorld), 1);
    EXPECT_TRUE(shown("Names/Russia"));
    EXPECT_FALSE(shown("Names/USA"));
    // The description is drawn at random, so the expected text is read from the menu after the
    // choice.
    const std::string typed = menu().message;
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(text("_text"), typed.substr(0, 1)) << "the first letter at once";
    nextLetter();
    EXPECT_EQ(text("_text"), typed.substr(0, 2));
    EXPECT_FALSE(shown("OkButton"));
    // One pause per letter of the whole text is more than enough: of five letters two are already
    // up, and five pauses cover the remaining three.
    runSeconds(static_cast<double>(typed.size()) * (kLetterPause + 0.02));
    EXPECT_EQ(text("_text"), typed);
    EXPECT_TRUE(shown("OkButton"));
    EXPECT_THAT(audioEvents(audio, "AS"), ::testing::Each(std::string("oneshot typewriter_key")));
    // The count includes the first letter, which clicks as well although it appears at once.
    EXPECT_EQ(audioEvents(audio, "AS").size(), typed.size());
}

TEST_F(WorldSelectionTest, ABackDuringTypingClearsAtOnceAndSkipsTheRest) {
    menu().ShowWorldSelection(0);
    nextLetter();
    menu().backDescrption();
    EXPECT_EQ(text("_text"), "");
    // activeSelf reads the button's own flag whatever its parents' state; this test calls the menu
    // directly and never opens the world screen.
    EXPECT_FALSE(find("OkButton")->activeSelf());
    nextLetter();
    EXPECT_EQ(text("_text"), "");
    // The interrupted run still ends by bringing the button back, only without typing the rest.
    EXPECT_TRUE(find("OkButton")->activeSelf());
}

// However a description is started or the screen left, only the latest run types, and once the
// screen is gone nothing types or clicks.
TEST_F(WorldSelectionTest, StartingADescriptionEndsTheRunThatIsTyping) {
    // The expected text is a function because the menu draws its message while the steps run, so
    // it can be read only afterwards.
    const struct {
        const char* name;
        std::function<void()> steps;
        // What `_text` then holds.
        std::function<std::string()> typed;
    } cases[] = {
        {"a second text",
         [this] {
             menu().WriteText("abc");
             menu().WriteText("xyz");
         },
         [] { return std::string("xyz"); }},
        {"a second world chosen while the first types",
         [this] {
             press("ShowWorldSelection(0)");
             nextLetter();
             nextLetter();
             press("ShowWorldSelection(3)");
         },
         [this] { return menu().message; }},
        {"the same world chosen again by a script",
         [this] {
             menu().ShowWorldSelection(2);
             nextLetter();
             menu().ShowWorldSelection(2);
         },
         [this] { return menu().message; }},
        {"the back key while typing",
         [this] {
             press("ShowWorldSelection(1)");
             nextLetter();
             input.pressBack();
             frames(1);
         },
         [] { return std::string(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        press("showSelectionScene");
        press("selectedPlayer");
        c.steps();
        const std::size_t shownSoFar = text("_text").size();
        const std::size_t clicksSoFar = audioEvents(audio, "AS").size();
        runSeconds(10.0);
        EXPECT_EQ(text("_text"), c.typed());
        // Letters already up have clicked before the count was taken. If one letter of "xyz" is
        // up, two clicks must follow; an older run still alive would add more. After the back key
        // both sides are 0.
        EXPECT_EQ(audioEvents(audio, "AS").size() - clicksSoFar, c.typed().size() - shownSoFar)
            << "one key click a letter, from the latest run alone";
        // Leaves the screens in reverse order, so that the next case starts from the main menu
        // again.
        menu().backDescrption();
        menu().BackFromWorlSelection();
        menu().backFromLevelSelection();
    }
}

TEST_F(WorldSelectionTest, TheLastDescriptionIsNeverDrawn) {
    std::set<char> drawn;
    for (int i = 0; i < 60; ++i) {
        menu().ShowWorldSelection(5);
        drawn.insert(menu().message.front());
        menu().backDescrption();
    }
    // A set keeps its letters sorted, so the order of the draws does not matter. If the three
    // texts are equally likely, 60 draws miss one of them less than once in ten billion runs.
    EXPECT_THAT(drawn, ElementsAre('A', 'B', 'C'));
}

TEST_F(WorldSelectionTest, ABadWorldOrAnEmptyListLogsAndChangesNothing) {
    // World 6 is a valid index, so only its emptied list can stop it; -1 and 7 lie just outside
    // the range.
    menu().ChinaDescription.clear();
    prefs.setInt(PreferenceKeys::SelectedWorld, 2);
    for (int world : {-1, 7, 6}) {
        logSink.clear();
        menu().ShowWorldSelection(world);
        EXPECT_EQ(logSink.errors().size(), 1u) << world;
        // The choice may be stored only after both the index and the list have been checked, or
        // world 6 would replace the 2.
        EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedWorld), 2) << world;
        EXPECT_TRUE(menu().message.empty()) << world;
    }
}

TEST_F(WorldSelectionTest, OkOpensTheChosenWorldsLevelListWithItsOwnLocks) {
    // Opens all three levels of world 0. If backFromLevel left them open, world 3 would show them
    // too instead of level 0 alone.
    prefs.setInt(kWorlds[0].unlockKey, 2);
    openLevelList(0);
    menu().backFromLevel();
    press("showSelectionScene");
    press("selectedPlayer");
    press("ShowWorldSelection(3)");
    runSeconds(10.0);
    press("OkButton");
    EXPECT_TRUE(shown("levelSelection"));
    EXPECT_FALSE(shown("WorldSelection"));
    EXPECT_THAT(openLevels(), ElementsAre(0));
}

class ActivatorTest : public EngineFixture {
protected:
    // An activator with `count` hidden objects, shown `times` times; which objects were shown.
    std::set<int> shownOver(int count, int times) {
        GameObject& screen = object("screen");
        // The screen is hidden before the activator is added, so its list is complete by the time
        // the screen is first shown.
        screen.setActive(false);
        auto& activator = screen.add<MainMenuActivator>();
        for (int i = 0; i < count; ++i) {
            GameObject& president = object("president");
            president.setActive(false);
            activator.Presidents.emplace_back(president);
        }
        std::set<int> shown;
        for (int t = 0; t < times; ++t) {
            screen.setActive(true);
            for (int i = 0; i < count; ++i) {
                if (activator.Presidents[static_cast<std::size_t>(i)]->activeSelf())
                    shown.insert(i);
            }
            // Hiding the screen must hide the drawn object too; otherwise it would still be up at
            // the next showing and be counted again.
            screen.setActive(false);
            for (const auto& president : activator.Presidents)
                EXPECT_FALSE(president->activeSelf());
        }
        return shown;
    }
};

TEST_F(ActivatorTest, ShowsOneDrawnObjectAndNeverTheLast) {
    // A single object is both first and last and is still shown; with three, index 2 is left out.
    EXPECT_THAT(shownOver(1, 5), ElementsAre(0));
    EXPECT_THAT(shownOver(3, 40), ElementsAre(0, 1));
}

// The shipped content without its menu file: the built-in texts still give every world a
// description to type, so world selection offers its OK button and a level can be started.
class WorldSelectionWithoutItsFileTest : public MenuFixture {};

TEST_F(WorldSelectionWithoutItsFileTest, TheBuiltInTextsKeepTheOkButton) {
    TempDirectory assets;
    // Everything but menu.json is copied, so loading logs an error for that file and still returns
    // usable content.
    for (const char* file : {"worlds.json", "economy.json", "build_settings.json"})
        std::filesystem::copy_file(std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / file,
                                   assets.path() / file);
    const GameContent game = GameContent::load(assets.path(), log);
    EXPECT_THAT(logSink.errors(),
                testing::Contains(testing::HasSubstr("menu.json: cannot be read")));
    // The build list shares ownership of its own copy of the content.
    useBuildList(makeGameBuildList(std::make_shared<const GameContent>(game)));
    resetSaves();
    engine->loadSceneNow(0);
    frames(1);
    // The wait comes from the content just loaded, with a small margin, so it follows the delay in
    // use.
    runSeconds(game.menu.loadingDelayTime + 0.1);
    press("showSelectionScene");
    press("selectedPlayer");
    press("ShowWorldSelection(4)");
    runSeconds(20.0);
    EXPECT_FALSE(text("_text").empty());
    // The OK button shows that typing has finished, which an empty description would never allow.
    ASSERT_TRUE(shown("OkButton"));
    press("OkButton");
    EXPECT_TRUE(shown("levelSelection"));
}
