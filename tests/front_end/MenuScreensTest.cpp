/*
 * Drives the main menu and the character store through their public methods and checks what they
 * show and store. A test writes the preferences it needs, calls open() to build the menu scene,
 * then acts as the buttons would and reads back active flags, label texts and preferences. The two
 * controllers share the coin total and the selection screen, so a purchase in the store also shows
 * in the menu's coin label. Key presses and scene changes are followed by a frame before their
 * effect is checked.
 */
#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/SceneManager.h"
#include "core/ui/TextLabel.h"
#include "front_end/MainMenuScriptHandler.h"
#include "front_end/SelectionStoreHandler.h"
#include "monetisation/AdsManagerHandler.h"
#include "saved_state/PreferenceKeys.h"
#include "saved_state/StoreScriptHandler.h"
#include "saved_state/WorldTable.h"
#include "tests/doubles/DoublesEngineFixture.h"

// The menu's screens made here as bare objects around the two controllers and a coin bank: six
// level buttons with their locks, a name plate and mission panel a world, three characters at
// the prices below, and two descriptions for each of the first two worlds. Scenes 1 to 7 stand
// for the worlds' gameplay scenes.
class MenuScreensTest : public DoublesEngineFixture {
protected:
    static constexpr int kLevels = 6;

    MenuScreensTest() {
        // Order gives the scene numbers: the menu is added first and becomes 0, so the world at
        // index n has scene n + 1.
        BuildList scenes;
        scenes.add("menu", [this](Engine& e) { buildMenu(e); });
        for (int world = 1; world <= 7; ++world)
            scenes.add("world" + std::to_string(world), [](Engine&) {});
        useBuildList(std::move(scenes));
    }

    // Call this before menu() or store(), whose objects exist only once scene 0 is built. The
    // balance is stored before the load so the controllers find it from the start; it also
    // overwrites any coin total a test set earlier.
    void open(int balance = 0) {
        prefs.setInt(PreferenceKeys::TotalCoinsEarned, balance);
        engine->loadSceneNow(0);
        frames(1);
    }

    void pressBack() {
        input.pressBack();
        frames(1);
    }

    // Frames until the description's OK shows; false if it never does.
    bool typeOut() {
        // The cap of 2000 frames turns a description that never finishes into a failed assertion
        // instead of a hang.
        for (int frame = 0; frame < 2000 && !menu().OkButton->activeSelf(); ++frame) frames(1);
        return menu().OkButton->activeSelf();
    }

    MainMenuScriptHandler& menu() { return *MainMenuScriptHandler::mmsh(*engine); }
    SelectionStoreHandler& store() { return *menu().selectionScene->get<SelectionStoreHandler>(); }
    bool shown(const Ref<GameObject>& object) { return object->activeSelf(); }
    std::string typed() { return menu()._text->text; }

    // Which of `objects` are shown, as 1 and 0.
    static std::string shownOf(const std::vector<Ref<GameObject>>& objects) {
        // One mark per object in list order: "0100000" means only the second of seven is shown.
        std::string marks;
        for (const Ref<GameObject>& object : objects) marks += object->activeSelf() ? '1' : '0';
        return marks;
    }
    // A 1 is a lock still showing, so "000111" means the first three levels are open. It reads
    // each button's first child, which must stay the lock that buildMenu puts there.
    std::string locks() {
        std::vector<Ref<GameObject>> found;
        for (const Ref<GameObject>& button : menu().Levels)
            found.emplace_back(*button->children().front());
        return shownOf(found);
    }

private:
    // Screens start hidden unless `shown` is passed, so one found visible later was switched on by
    // a controller.
    static GameObject& screen(Engine& e, const std::string& name, GameObject* parent = nullptr,
                              bool shown = false) {
        GameObject& made = e.createObject(name, parent);
        made.setActive(shown);
        return made;
    }

    void buildMenu(Engine& e) {
        auto& bank = e.createObject("bank").add<StoreScriptHandler>();
        // Indexed by character. With the 500 coins the store tests open with, character 1 is
        // affordable at 300 and character 2 is not at 900.
        bank.costOfProduct = {0, 300, 900};

        auto& menu = e.createObject("menu").add<MainMenuScriptHandler>();
        menu.mainMenu = screen(e, "mainMenu", nullptr, true);
        menu.settingsDialoug = screen(e, "settings");
        menu.WorldSelection = screen(e, "worldSelection");
        menu.levelSelection = screen(e, "levelSelection");
        menu.levelsParent = e.createObject("levels", &*menu.levelSelection);
        for (int i = 0; i < kLevels; ++i) {
            GameObject& button = e.createObject("level" + std::to_string(i), &*menu.levelsParent);
            e.createObject("lock", &button);
        }
        for (std::size_t world = 0; world < kWorlds.size(); ++world) {
            menu.Names.emplace_back(screen(e, "name" + std::to_string(world)));
            menu.MissionDetails.emplace_back(screen(e, "mission" + std::to_string(world)));
        }
        // The second entry of each list is a decoy: the tests expect the first one, and its text
        // would show up if the wrong entry were picked.
        menu.USADescription = {"Guard him on the Mall.", "Never typed."};
        menu.RussiaDescription = {"Snow on the square.", "Never typed either."};
        menu._text = e.createObject("description").add<TextLabel>();
        menu.OkButton = screen(e, "ok");
        menu.MMScene = e.createObject("coins").add<TextLabel>();

        GameObject& shop = screen(e, "selectionScene");
        auto& store = shop.add<SelectionStoreHandler>();
        for (int i = 0; i < 3; ++i)
            store.objectSelected.emplace_back(screen(e, "character" + std::to_string(i), &shop));
        store.leftButton = screen(e, "left", &shop);
        store.rightButton = screen(e, "right", &shop);
        store.selectPlayer = screen(e, "select", &shop);
        store.buyPlayer = screen(e, "buy", &shop);
        store.costOfPlayer = screen(e, "cost", &shop);
        store.costOfPlayerText = e.createObject("price", &shop).add<TextLabel>();
        // Created outside the shop, unlike the store's other objects, because it is shown while
        // the shop itself is hidden.
        store.notEnoughCoins = screen(e, "notEnoughCoins");
        menu.selectionScene = shop;
    }
};

TEST_F(MenuScreensTest, AChosenWorldIsStoredAndOnlyTheLatestDescriptionIsTyped) {
    open();
    menu().ShowWorldSelection(0);
    // Twenty frames are enough to type the first word but not the sentence, so the next choice
    // interrupts a run still under way.
    frames(20);
    EXPECT_THAT(typed(), ::testing::StartsWith("Guard"));
    EXPECT_FALSE(shown(menu().OkButton));

    // A second world chosen mid-sentence: the first run stops where it is.
    menu().ShowWorldSelection(1);
    ASSERT_TRUE(typeOut());
    EXPECT_EQ(typed(), "Snow on the square.");
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedWorld), 1);
    EXPECT_EQ(shownOf(menu().Names), "0100000");

    // The valid indexes are 0 to 6, so these fall just outside either end; both must leave the
    // stored world and the text alone.
    menu().ShowWorldSelection(7);
    menu().ShowWorldSelection(-1);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedWorld), 1) << "no such world";
    EXPECT_EQ(typed(), "Snow on the square.");
    EXPECT_THAT(logSink.errors(), ::testing::Contains(::testing::HasSubstr("no world 7")));
}

TEST_F(MenuScreensTest, OnlyOpenLevelsStartAndEachStartsItsWorldsScene) {
    prefs.setInt(PreferenceKeys::SelectedWorld, 3);
    // The stored value is the highest open level, not a count: 2 opens levels 0, 1 and 2.
    prefs.setInt(kWorlds[3].unlockKey, 2);
    // 5 is neither of the levels chosen below, so a refused choice that still wrote its level
    // would be noticed.
    prefs.setInt(PreferenceKeys::SelectedLevel, 5);
    open();
    menu().showLevelSelection();
    EXPECT_EQ(locks(), "000111");
    EXPECT_EQ(shownOf(menu().MissionDetails), "0001000");

    menu().selectLevel(3);
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 0) << "a locked level starts nothing";
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedLevel), 5);

    // Leaving puts every lock back, so the next showLevelSelection has to open levels again from
    // the stored value.
    menu().levelBack();
    EXPECT_EQ(locks(), "111111");
    menu().showLevelSelection();
    menu().selectLevel(2);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::SelectedLevel), 2);
    frames(1);
    // World 3 plays in scene 4, as scene 0 is the menu.
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 4);
}

TEST_F(MenuScreensTest, TheBackKeyStepsBackOneScreenAtATime) {
    open();
    menu().showSelectionScene();
    // No frames run between this call and the text check, so the description must be complete at
    // once, unlike the typed one after ShowWorldSelection.
    menu().selectedPlayer();
    EXPECT_TRUE(shown(menu().WorldSelection));
    EXPECT_EQ(typed(), "Guard him on the Mall.") << "the stored world, written at once";

    pressBack();
    EXPECT_FALSE(shown(menu().WorldSelection));
    EXPECT_TRUE(shown(menu().selectionScene));
    EXPECT_EQ(typed(), "");

    // Opens the dialog over the store, so the next back press has two things it could close.
    menu().settingButton();
    pressBack();
    EXPECT_FALSE(shown(menu().settingsDialoug));
    EXPECT_TRUE(shown(menu().selectionScene)) << "only the dialog closes";

    pressBack();
    EXPECT_FALSE(shown(menu().selectionScene));
    EXPECT_TRUE(shown(menu().mainMenu));
    EXPECT_FALSE(menu().inSelectionScene);
}

TEST_F(MenuScreensTest, BuyingPaysThePriceOnceAndOwnsTheCharacterWithoutChoosingIt) {
    open(500);
    menu().showSelectionScene();
    frames(1);
    EXPECT_TRUE(shown(store().selectPlayer)) << "the first character is always owned";
    EXPECT_FALSE(shown(store().leftButton));

    // True steps right and false steps left.
    store().leftRightState(true);
    EXPECT_TRUE(shown(store().buyPlayer));
    EXPECT_EQ(store().costOfPlayerText->text, "300");
    store().buyProduct();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), 200);
    EXPECT_EQ(menu().MMScene->text, "200");
    EXPECT_EQ(prefs.getInt(PreferenceKeys::unlockedPlayer(1)), 1);
    EXPECT_TRUE(shown(store().selectPlayer));
    EXPECT_FALSE(shown(store().buyPlayer));
    // Owning and choosing are stored apart: the purchase sets the unlock flag, and only
    // selectedPlayer() below changes the current character.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::CurrentSelectedPlayer), 0);

    // Owned now: going away and back shows it owned, and nothing is charged twice.
    store().leftRightState(false);
    store().leftRightState(true);
    EXPECT_TRUE(shown(store().selectPlayer));
    store().selectedPlayer();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::CurrentSelectedPlayer), 1);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), 200);
}

TEST_F(MenuScreensTest, ACharacterBeyondTheBalanceCostsNothingAndTheBackKeyReturnsToTheStore) {
    open(500);
    menu().showSelectionScene();
    frames(1);
    store().leftRightState(true);
    store().leftRightState(true);
    EXPECT_FALSE(shown(store().rightButton)) << "the last character";
    // A step past the end is ignored: the index stays at 2.
    store().leftRightState(true);
    EXPECT_EQ(store().currentSelected, 2);

    store().buyProduct();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), 500);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::unlockedPlayer(2)), 0);
    EXPECT_FALSE(shown(menu().selectionScene));
    EXPECT_TRUE(shown(store().notEnoughCoins));

    pressBack();
    EXPECT_TRUE(shown(menu().selectionScene));
    EXPECT_FALSE(shown(store().notEnoughCoins));
    EXPECT_TRUE(menu().inSelectionScene);
}

TEST_F(MenuScreensTest, AWatchedVideoPaysItsCoinsUpToTheLargestBalance) {
    constexpr int kMost = std::numeric_limits<int>::max();
    open(100);
    // Raised directly, with no ad played; the coins are checked without a frame in between, so the
    // handler pays during the raise.
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned),
              100 + MainMenuScriptHandler::kRewardedVideoCoins);
    EXPECT_EQ(menu().MMScene->text, "170");

    // Ten below the largest int, a reward of 70 would overflow by 60; the total has to stop at the
    // maximum instead of wrapping to a negative balance.
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, kMost - 10);
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), kMost);
}
