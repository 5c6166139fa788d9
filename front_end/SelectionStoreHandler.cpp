/*
 * Shows one character at a time and sells or selects it. Moving and starting both end in
 * delayedLeftRightState(), which sets the arrows and then has checkUnlockedState() choose between
 * the price with the buy button and the select button. Ownership and the selected character live
 * in the preferences, the balance and prices in the coin bank. The menu controller is looked up
 * when needed, to hide the store screen or refresh the coin labels.
 */
#include "front_end/SelectionStoreHandler.h"

#include <string>

#include "core/AudioSource.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/ui/TextLabel.h"
#include "front_end/MainMenuScriptHandler.h"
#include "monetisation/AdsManagerHandler.h"
#include "saved_state/PreferenceKeys.h"
#include "saved_state/StoreScriptHandler.h"
#include "services/GameClips.h"

namespace {

void show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.get()) found->setActive(shown);
}

}  // namespace

void SelectionStoreHandler::start() {
    // Only a 0 is replaced, so the first character is owned from the first visit on.
    if (prefs().getInt(PreferenceKeys::unlockedPlayer(0)) == 0)
        prefs().setInt(PreferenceKeys::unlockedPlayer(0), 1);
    delayedLeftRightState();
}

void SelectionStoreHandler::delayedLeftRightState() {
    const int last = static_cast<int>(objectSelected.size()) - 1;
    // With five characters `last` is 4: at 3 both arrows show, at 0 the left one is then hidden
    // again, and at 4 the right one is hidden.
    if (currentSelected < last) {
        show(leftButton, true);
        show(rightButton, true);
    }
    if (currentSelected == 0) show(leftButton, false);
    if (currentSelected == last) show(rightButton, false);
    checkUnlockedState();
}

void SelectionStoreHandler::checkUnlockedState() {
    // Only an exact 1 counts as owned; any other value offers the character for sale.
    const bool owned = prefs().getInt(PreferenceKeys::unlockedPlayer(currentSelected)) == 1;
    show(costOfPlayer, !owned);
    show(buyPlayer, !owned);
    show(selectPlayer, owned);
    // The buttons are already right at this point; the bank is needed only for a price.
    if (owned) return;
    StoreScriptHandler* bank = StoreScriptHandler::storeScript(engine()).get();
    if (!bank) {
        log().error("the store has no coin bank; the price is not shown");
        return;
    }
    if (TextLabel* price = costOfPlayerText.get())
        price->text = std::to_string(bank->returnCostOfProduct(currentSelected));
}

void SelectionStoreHandler::leftRightState(bool temp) {
    const int next = currentSelected + (temp ? 1 : -1);
    // The arrows hide at the ends; a press that would leave the list anyway changes nothing.
    if (next < 0 || next >= static_cast<int>(objectSelected.size())) {
        log().error("the store has no character " + std::to_string(next));
        return;
    }
    // Hides the old character while currentSelected still points to it; the new one is shown at
    // the end.
    show(objectSelected[static_cast<std::size_t>(currentSelected)], false);
    currentSelected = next;
    // Only a move forward can use up the ad. The menu's showLoadingImage() sets Navigation back to
    // 0 after gameplay.
    if (temp && prefs().getInt(PreferenceKeys::Navigation) == 0) {
        if (AdsManagerHandler* ads = AdsManagerHandler::adsManager(engine()).get()) {
            ads->showCrosspromotionAd();
        } else {
            log().error("the store has no ad manager; the cross-promotion ad skipped");
        }
        // Set even when the ad was skipped, so a missing manager logs its error once, not at every
        // move.
        prefs().setInt(PreferenceKeys::Navigation, 1);
    }
    delayedLeftRightState();
    show(objectSelected[static_cast<std::size_t>(currentSelected)], true);
}

void SelectionStoreHandler::buyProduct() {
    StoreScriptHandler* bank = StoreScriptHandler::storeScript(engine()).get();
    if (!bank) {
        log().error("the store has no coin bank; nothing bought");
        return;
    }
    if (!bank->buyCurrentProduct(currentSelected)) {
        // Hiding the store while the menu's inSelectionScene stays true is how the back key
        // recognises this panel and returns to the store.
        if (MainMenuScriptHandler* menu = MainMenuScriptHandler::mmsh(engine()).get())
            show(menu->selectionScene, false);
        show(notEnoughCoins, true);
        return;
    }
    const int balance = bank->getTotalEarnedCoins();
    const int price = bank->returnCostOfProduct(currentSelected);
    temp = balance - price;
    // The price is taken here, after the bank's go-ahead: a balance of 500 and a price of 200
    // leave 300.
    bank->setTotalEarnedCoins(balance - price);
    show(costOfPlayer, false);
    show(buyPlayer, false);
    show(selectPlayer, true);
    prefs().setInt(PreferenceKeys::unlockedPlayer(currentSelected), 1);
    // The purchase is already stored, so a missing menu costs only the label refresh and the
    // sound. The labels read the bank, so they must follow the new balance.
    if (MainMenuScriptHandler* menu = MainMenuScriptHandler::mmsh(engine()).get()) {
        menu->updateCoins();
        if (AudioSource* source = menu->AS.get()) source->playOneShot(GameClips::Purchase);
    }
}

// Takes the character on display as it is; checkUnlockedState() offers the select button only for
// an owned one.
void SelectionStoreHandler::selectedPlayer() {
    prefs().setInt(PreferenceKeys::CurrentSelectedPlayer, currentSelected);
}
