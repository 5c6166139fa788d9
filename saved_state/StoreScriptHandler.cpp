/*
 * Keeps the coin balance in the preference store and looks up rewards and prices in two tables by
 * index. The stored value is the authority: reading the balance refreshes totalEarnedCoins from
 * it, and setting it writes both. Price questions go through priceOf, so a bad index is logged
 * there and each caller picks its own fallback.
 */
#include "saved_state/StoreScriptHandler.h"

#include <limits>
#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/RegisteredInstance.h"
#include "saved_state/PreferenceKeys.h"

Ref<StoreScriptHandler>& StoreScriptHandler::storeScript(const Engine& engine) {
    return classWideReference<StoreScriptHandler>(engine);
}

namespace {

// The shared bounds check: a negative index, one past the end or an empty table gives nullopt.
std::optional<int> entry(const std::vector<int>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

void StoreScriptHandler::awake() {
    if (!registerInstance(storeScript(engine()), *this)) engine().destroy(gameObject());
    engine().keepAcrossLoads(gameObject());
}

void StoreScriptHandler::firstTimeComing(int temp) {
    // Any stored value other than 0 means the grant was made, so later calls leave the balance
    // alone.
    if (prefs().getInt(PreferenceKeys::FirstTimeComing) != 0) return;
    prefs().setInt(PreferenceKeys::FirstTimeComing, 1);
    setTotalEarnedCoins(temp);
}

int StoreScriptHandler::getTotalEarnedCoins() {
    totalEarnedCoins = prefs().getInt(PreferenceKeys::TotalCoinsEarned);
    return totalEarnedCoins;
}

void StoreScriptHandler::setTotalEarnedCoins(int temp) {
    totalEarnedCoins = temp;
    prefs().setInt(PreferenceKeys::TotalCoinsEarned, temp);
}

int StoreScriptHandler::getRewardOfLevel(int temp) {
    if (auto reward = entry(rewardPerLevels, temp)) return *reward;
    log().error("no reward for level index " + std::to_string(temp) + " (table has " +
                std::to_string(rewardPerLevels.size()) + "); paying 0");
    return 0;
}

int StoreScriptHandler::returnCostOfProduct(int temp) {
    return priceOf(temp).value_or(std::numeric_limits<int>::max());
}

bool StoreScriptHandler::buyCurrentProduct(int temp) {
    const int balance = getTotalEarnedCoins();
    const std::optional<int> price = priceOf(temp);
    // An exact balance is enough: 150 coins cover a price of 150. Without a price the answer is
    // false, whatever the balance.
    return price && *price <= balance;
}

std::optional<int> StoreScriptHandler::priceOf(int character) {
    if (auto cost = entry(costOfProduct, character)) return cost;
    log().error("no price for character index " + std::to_string(character) + " (table has " +
                std::to_string(costOfProduct.size()) + "); it cannot be bought");
    return std::nullopt;
}
