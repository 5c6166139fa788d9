/*
 * Drives the character store through its buttons and checks the result in what the screen shows,
 * what the preferences hold and which sounds were played. Tests that need coins or unlocks store
 * them before opening the store, then browse with the arrows and buy or select. The last test
 * carries a purchase on through world and level selection, to show that the stored choice reaches
 * the level that is loaded.
 */
#include <gmock/gmock.h>

#include "tests/doubles/AudioEvents.h"
#include "tests/shipped/MenuFixture.h"

class StoreTest : public MenuFixture {
protected:
    void openStore() {
        launch();
        press("showSelectionScene");
        frames(1);
    }

    // Which of the arrows, the price and the buy and select buttons are up.
    std::string controls() {
        // Names are joined in the order of this list with one space between them, so expected
        // strings must keep that order. Comparing the whole string also catches a control that
        // should be hidden but is up.
        std::string up;
        for (const char* name : {"leftRightState(false)", "leftRightState(true)", "costOfPlayer",
                                 "buyProduct", "selectedPlayer"}) {
            if (shown(name)) up += std::string(up.empty() ? "" : " ") + name;
        }
        return up;
    }
};

TEST_F(StoreTest, TheFirstVisitOwnsCharacterZeroWhichShowsOnlyItsSelectButton) {
    launch();
    // The default of -1 tells a key that was never written from one that holds 0.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::unlockedPlayer(0), -1), -1) << "not before the visit";
    press("showSelectionScene");
    frames(1);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::unlockedPlayer(0)), 1);
    EXPECT_EQ(controls(), "leftRightState(true) selectedPlayer");
    EXPECT_TRUE(shown("First"));
}

TEST_F(StoreTest, TheArrowsBrowseAndHideAtBothEnds) {
    openStore();
    press("leftRightState(true)");
    EXPECT_EQ(controls(), "leftRightState(false) leftRightState(true) costOfPlayer buyProduct");
    EXPECT_EQ(text("costOfPlayerText"), "100");
    EXPECT_TRUE(shown("Second"));
    EXPECT_FALSE(shown("First"));
    press("leftRightState(true)");
    EXPECT_EQ(controls(), "leftRightState(false) costOfPlayer buyProduct");
    EXPECT_EQ(text("costOfPlayerText"), "250");
    // Two moves left lead from character 2 back to 0, past character 1.
    press("leftRightState(false)");
    press("leftRightState(false)");
    EXPECT_EQ(controls(), "leftRightState(true) selectedPlayer");
    EXPECT_EQ(store().currentSelected, 0);
    // A move past an end (the arrow is hidden there) changes nothing.
    store().leftRightState(false);
    EXPECT_EQ(store().currentSelected, 0);
    EXPECT_TRUE(shown("First"));
}

TEST_F(StoreTest, APurchaseAtExactlyThePriceSucceedsAndOneCoinShortDoesNot) {
    const struct {
        int balance;
        bool bought;
    } cases[] = {{250, true}, {249, false}};
    for (const auto& c : cases) {
        // Without the reset, the unlock bought in the first case would carry over into the second.
        resetSaves();
        prefs.setInt(PreferenceKeys::TotalCoinsEarned, c.balance);
        prefs.setInt(PreferenceKeys::CurrentSelectedPlayer, 0);
        openStore();
        press("leftRightState(true)");
        press("leftRightState(true)");
        // Both counts are taken after browsing, so only what the press on the buy button adds is
        // measured.
        const std::size_t keysBefore = prefs.entries().size();
        const std::size_t soundsBefore = audioEvents(audio, "AS").size();
        press("buyProduct");
        EXPECT_EQ(audioEvents(audio, "AS").size() - soundsBefore, c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(audioEvents(audio, "AS").back(), "oneshot purchase");
        }
        EXPECT_EQ(prefs.getInt(PreferenceKeys::unlockedPlayer(2)), c.bought ? 1 : 0) << c.balance;
        EXPECT_EQ(shown("notEnoughCoins"), !c.bought) << c.balance;
        if (c.bought) {
            EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), 0);
            // All three labels must follow the new balance, 250 - 250 = 0, without the store being
            // reopened.
            for (const char* label : {"MMScene", "LS_Scene", "SScene"}) EXPECT_EQ(text(label), "0");
            EXPECT_EQ(controls(), "leftRightState(false) selectedPlayer");
            EXPECT_EQ(prefs.getInt(PreferenceKeys::CurrentSelectedPlayer), 0)
                << "buying does not choose";
        } else {
            // An equal count rules out a new key but not an overwritten value, so the balance is
            // checked as well.
            EXPECT_EQ(prefs.entries().size(), keysBefore) << "nothing written";
            EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), 249);
            EXPECT_FALSE(shown("selectionScene"));
            press("notEnoughCoins/showSelectionScene");
            EXPECT_TRUE(shown("selectionScene"));
            EXPECT_FALSE(shown("notEnoughCoins"));
        }
    }
}

TEST_F(StoreTest, SelectingStoresTheCharacterAndMovesOnToTheWorlds) {
    // With character 1 already unlocked, its select button can be pressed without a purchase.
    prefs.setInt(PreferenceKeys::unlockedPlayer(1), 1);
    openStore();
    press("leftRightState(true)");
    press("selectedPlayer");
    EXPECT_EQ(prefs.getInt(PreferenceKeys::CurrentSelectedPlayer), 1);
    EXPECT_FALSE(shown("selectionScene"));
    EXPECT_TRUE(shown("WorldSelection"));
}

TEST_F(StoreTest, TheFirstMoveRightAfterAReturnShowsTheCrossPromotionOnce) {
    openStore();
    press("leftRightState(true)");
    EXPECT_EQ(AdsManagerHandler::crosspromotionToggle(*engine), 1) << "the first move ever";
    press("leftRightState(false)");
    press("leftRightState(true)");
    // A second promotion would flip the toggle from 1 back to 0, as the one after the return does
    // below.
    EXPECT_EQ(AdsManagerHandler::crosspromotionToggle(*engine), 1) << "no second one";
    EXPECT_EQ(prefs.getInt(PreferenceKeys::Navigation), 1);

    returnFromLevel(0);
    press("showSelectionScene");
    frames(1);
    press("leftRightState(true)");
    EXPECT_EQ(AdsManagerHandler::crosspromotionToggle(*engine), 0) << "again after a return";
}

TEST_F(StoreTest, TheCharacterBoughtAndChosenIsTheOneThatPlays) {
    // Exactly the price of character 1, so the purchase goes through.
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, 100);
    openStore();
    press("leftRightState(true)");
    press("buyProduct");
    press("selectedPlayer");
    press("ShowWorldSelection(2)");
    // The OK button appears only once the world's description has been typed out.
    runSeconds(10.0);
    press("OkButton");
    press("selectLevel(0)");
    frames(3);
    // Scene 0 is the menu, so world 2 is scene 3. The level's model is fetched only after this
    // check.
    ASSERT_EQ(engine->scenes().activeSceneIndex(), 3);
    LevelModel_Handler& level = model();
    ASSERT_EQ(level.Players.size(), 3u);
    EXPECT_TRUE(level.CurrentPlayer.refersTo(*level.Players[1]));
    EXPECT_TRUE(level.Players[1]->activeSelf());
    EXPECT_FALSE(level.Players[0]->activeSelf());
}
