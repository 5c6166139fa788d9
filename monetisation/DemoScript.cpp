/*
 * Passes button presses and the back key to the registered ad manager, looked up anew on each
 * call, and keeps two counts on labels. The reward is not paid by the button press: start()
 * subscribes rewardUser() to the rewarded-ad event, and onDisable() ends that subscription.
 */
#include "monetisation/DemoScript.h"

#include <string>

#include "core/Engine.h"
#include "core/InputSource.h"
#include "core/PreferenceStore.h"
#include "core/SystemServices.h"
#include "monetisation/AdsManagerHandler.h"

std::int32_t DemoScript::recordedLogs = 0;

// The registered ad manager. The screen's scene always builds one, so a missing one is a
// programmer's mistake, which the handle stops on.
AdsManagerHandler& DemoScript::manager() const { return *AdsManagerHandler::adsManager(engine()); }

void DemoScript::start() {
    prefs().deleteAll();
    AdsManagerHandler::onRewardedAdShown(engine()).subscribe(*this, [this] { rewardUser(); });
}

// The callback holds a plain this pointer, so the subscription has to end with the script's active
// life.
void DemoScript::onDisable() { AdsManagerHandler::onRewardedAdShown(engine()).unsubscribe(*this); }

void DemoScript::update() {
    if (input().backPressed()) manager().showExitMenu();
}

void DemoScript::recordLogs() {
    // Static, so the count carries on when the screen is built again, while temp starts from 0 in
    // each instance.
    ++recordedLogs;
    text->text = "Recorded Logs: " + std::to_string(recordedLogs);
}

void DemoScript::showAd() { manager().showAd(1); }

void DemoScript::showBannerAd() {
    // Without an address the press does nothing.
    if (auto address = manager().privacyPolicy()) engine().services().system.openAddress(*address);
}

void DemoScript::crosspromotionButton() { manager().showCrosspromotionAd(); }

void DemoScript::showRewardedVideoAd() { manager().showRewardedVideoAd(); }

void DemoScript::rewardUser() {
    temp += 50;
    demoReward->text = "Rewarded = " + std::to_string(temp);
}

void DemoScript::rateUs() { manager().showRateUsDialoug(); }

void DemoScript::moreApps() { manager().openMoreApps(); }
