/*
 * Passes a rewarded ad report on to the level's controller, if there is one, from onEnable until
 * onDisable drops the subscription under the same owner.
 */
#include "level_play/ExtraTimeOffer.h"

#include "level_play/GameplayScript_Handler.h"
#include "monetisation/AdsManagerHandler.h"

void ExtraTimeOffer::onEnable() {
    AdsManagerHandler::onRewardedAdShown(engine()).subscribe(*this, [this] {
        if (GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get()) {
            controller->HandleonRewardedVideoViewedSuccessfull();
        }
    });
}

void ExtraTimeOffer::onDisable() {
    AdsManagerHandler::onRewardedAdShown(engine()).unsubscribe(*this);
}
