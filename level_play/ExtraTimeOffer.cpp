#include "level_play/ExtraTimeOffer.h"

#include "level_play/GameplayScript_Handler.h"
#include "monetisation/AdsManagerHandler.h"

void ExtraTimeOffer::onEnable() {
    AdsManagerHandler::onRewardedAdShown.subscribe(*this, [] {
        if (GameplayScript_Handler* controller = GameplayScript_Handler::gsh.get()) {
            controller->HandleonRewardedVideoViewedSuccessfull();
        }
    });
}

void ExtraTimeOffer::onDisable() { AdsManagerHandler::onRewardedAdShown.unsubscribe(*this); }
