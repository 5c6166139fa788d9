#pragma once

// The ads test screen: one button per entry point of the ad manager (interstitial,
// cross-promotion, rewarded video, rate, more games, privacy page), a count of test rewards and
// a count of presses of its log button. Opening it wipes the whole preference store.

#include <cstdint>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/ui/TextLabel.h"

class AdsManagerHandler;

class DemoScript : public Behaviour {
public:
    Ref<TextLabel> demoReward;
    std::int32_t temp = 0;
    Ref<TextLabel> text;
    // Presses of the log button in this run of the game.
    static std::int32_t recordedLogs;

    void start() override;
    void onDisable() override;
    void update() override;

    void recordLogs();
    void showAd();
    // Opens the privacy page (the button's name is historical).
    void showBannerAd();
    void crosspromotionButton();
    void showRewardedVideoAd();
    void rewardUser();
    void rateUs();
    void moreApps();

private:
    [[nodiscard]] AdsManagerHandler& manager() const;
};
