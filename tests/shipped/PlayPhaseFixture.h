#pragma once

// A level taken up to its play phase with the gun held back, so that only the countdown and the
// calls a test makes can end the attempt. The level-end ads rotate over three slots, so the
// rotation counter tells how many level-end interstitials were requested.

#include <memory>

#include "core/Time.h"
#include "core/ui/FillImage.h"
#include "monetisation/AdsManagerHandler.h"
#include "tests/shipped/LevelPlayFixture.h"

class PlayPhaseFixture : public LevelPlayFixture {
protected:
    static constexpr float kFrameSeconds = static_cast<float>(kFrameNanos) / 1e9f;

    PlayPhaseFixture() {
        GameContent game = content();
        game.buildSettings.adsPriorities = {
            {AdPriority::Admob, AdPriority::Plexa, AdPriority::Chartboost},
            {AdPriority::Plexa, AdPriority::Admob, AdPriority::Chartboost},
            {AdPriority::Chartboost, AdPriority::Admob, AdPriority::Plexa}};
        useBuildList(makeGameBuildList(std::make_shared<const GameContent>(game)));
    }

    // Past the loading overlay to the objective, with the gun's delay pushed out of reach.
    void reachObjective() {
        untilObjective();
        holdFire();
    }
    // Then the objective's Play control: the countdown runs, the gun never fires.
    void startPlay() {
        reachObjective();
        press("displayTimerScript");
    }
    // The same with `left` seconds on the clock instead of the level's own time.
    void startPlayWith(float left) {
        reachObjective();
        timer().time = left;
        press("displayTimerScript");
    }

    // Frames until the countdown times out (offer shown); false if it never does.
    bool runUntilOffer(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !shown("rewardedAd"); ++i) frames(1);
        return shown("rewardedAd");
    }

    [[nodiscard]] float spinner() { return controller().spinnerImage->fillAmount(); }
    [[nodiscard]] int levelEndAdsRequested() const {
        return AdsManagerHandler::loadAdNumber_Gameplay_Fail(*engine);
    }
};
