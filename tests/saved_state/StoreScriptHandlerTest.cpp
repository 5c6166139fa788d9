/*
 * Checks the coin bank against the stored preferences: the first-run grant, whether a product is
 * affordable, lookups outside the reward and price tables, and which bank survives scene loads.
 * The balance lives in the preferences, so the tests change it there or through the bank and then
 * compare the two. Bad indices are judged by the value returned and by the errors caught in the
 * log sink.
 */
#include <gmock/gmock.h>

#include <limits>

#include "saved_state/PreferenceKeys.h"
#include "saved_state/StoreScriptHandler.h"
#include "tests/doubles/DoublesEngineFixture.h"

using ::testing::ElementsAre;

class StoreScriptHandlerTest : public DoublesEngineFixture {
protected:
    // Both tables have three entries, so indices 0 to 2 are valid. Each call creates another bank,
    // so a test calls it once and keeps the reference.
    StoreScriptHandler& bank() {
        auto& bank = object("storeScript").add<StoreScriptHandler>();
        bank.rewardPerLevels = {25, 50, 75};
        bank.costOfProduct = {0, 300, 1000};
        return bank;
    }

    int storedCoins() { return prefs.getInt(PreferenceKeys::TotalCoinsEarned); }
};

TEST_F(StoreScriptHandlerTest, FirstRunGrantHappensOnceAndSetsRatherThanAdds) {
    // An earlier balance tells setting from adding: a grant that added would leave 540.
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, 40);
    StoreScriptHandler& coins = bank();
    coins.firstTimeComing(500);
    EXPECT_EQ(storedCoins(), 500);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::FirstTimeComing), 1);

    coins.setTotalEarnedCoins(120);
    // The stored flag is now 1, so this second grant must leave the 120 as it is.
    coins.firstTimeComing(500);
    EXPECT_EQ(storedCoins(), 120);
    EXPECT_EQ(coins.getTotalEarnedCoins(), 120);
}

TEST_F(StoreScriptHandlerTest, AffordabilityComparesWithTheStoredBalanceAndTakesNothing) {
    StoreScriptHandler& coins = bank();
    // Another part of the game writes the balance directly; the bank sees it at its next read.
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, 300);
    EXPECT_TRUE(coins.buyCurrentProduct(1)) << "equal to the price";
    // The bank's own field was refreshed from the preferences by the purchase check.
    EXPECT_EQ(coins.totalEarnedCoins, 300);
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, 299);
    EXPECT_FALSE(coins.buyCurrentProduct(1)) << "one below the price";
    EXPECT_EQ(storedCoins(), 299);
    EXPECT_TRUE(coins.buyCurrentProduct(0));
}

TEST_F(StoreScriptHandlerTest, IndicesOutsideTheTablesAreLoggedAndSafe) {
    StoreScriptHandler& coins = bank();
    // A missing price is reported as the largest int, which this balance equals. Comparing balance
    // with price alone would therefore allow the purchase, so the index itself has to be refused.
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, std::numeric_limits<int>::max());
    EXPECT_EQ(coins.getRewardOfLevel(2), 75);
    EXPECT_EQ(coins.getRewardOfLevel(3), 0);
    EXPECT_EQ(coins.getRewardOfLevel(-1), 0);
    EXPECT_FALSE(coins.buyCurrentProduct(3))
        << "not even the largest balance buys what has no price";
    EXPECT_EQ(coins.returnCostOfProduct(-5), std::numeric_limits<int>::max());
    // The match is exact and in call order: one error for each bad index, and none for the valid
    // index 2.
    EXPECT_THAT(logSink.errors(),
                ElementsAre("no reward for level index 3 (table has 3); paying 0",
                            "no reward for level index -1 (table has 3); paying 0",
                            "no price for character index 3 (table has 3); it cannot be bought",
                            "no price for character index -5 (table has 3); it cannot be bought"));
}

TEST_F(StoreScriptHandlerTest, TheFirstBankStaysAcrossMenuReloads) {
    BuildList scenes;
    scenes.add("Menu", [](Engine& e) {
        e.createObject("storeScript").add<StoreScriptHandler>().rewardPerLevels = {1};
    });
    scenes.add("World", [](Engine&) {});
    useBuildList(std::move(scenes));
    engine->loadSceneNow(0);
    StoreScriptHandler* first = StoreScriptHandler::storeScript(*engine).get();
    // Marks the first bank, since every bank the menu creates starts with a reward of 1.
    first->rewardPerLevels = {99};

    // World has no bank of its own, so the first must outlive its scene. Each Menu load then
    // creates a second one, the last time from Menu itself.
    for (const char* scene : {"World", "Menu", "Menu"}) {
        engine->scenes().loadScene(scene);
        frames(1);
        EXPECT_EQ(StoreScriptHandler::storeScript(*engine).get(), first)
            << "after loading " << scene;
        EXPECT_EQ(engine->objects().size(), 1u) << "the copy is gone by the next frame";
    }
    EXPECT_EQ(first->getRewardOfLevel(0), 99);
}
