#pragma once

// The coin bank: the player's balance under "TotalCoinsEarned", the one-time starting grant, the
// coins paid per level and the prices of the store's characters. One bank lives from the first
// menu scene to the end of the app; copies brought by later loads of that scene remove
// themselves. It only compares prices with the balance; callers that buy deduct the price.

#include <optional>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

class StoreScriptHandler : public Behaviour {
public:
    static Ref<StoreScriptHandler>& storeScript(const Engine& engine);

    int totalEarnedCoins = 0;
    std::vector<int> rewardPerLevels;
    std::vector<int> costOfProduct;

    void awake() override;

    // Sets the balance to `temp` the first time it is called on this installation.
    void firstTimeComing(int temp);
    [[nodiscard]] int getTotalEarnedCoins();
    void setTotalEarnedCoins(int temp);
    // Coins for completing level `temp`; 0 (with an error line) outside the table.
    [[nodiscard]] int getRewardOfLevel(int temp);
    // Price of character `temp`; outside the table (with an error line) a price nobody can pay.
    [[nodiscard]] int returnCostOfProduct(int temp);
    // Whether the balance covers the price of character `temp`; takes nothing off.
    [[nodiscard]] bool buyCurrentProduct(int temp);

private:
    [[nodiscard]] std::optional<int> priceOf(int character);
};
