// How a level attempt ends: the outcome screens, unlocks, coins, the level-end ad, the next
// level and extra time for a rewarded video.

#include <string>

#include "core/AudioSource.h"
#include "core/GameObject.h"
#include "core/PreferenceStore.h"
#include "core/SaturatingAdd.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/ui/FillImage.h"
#include "core/ui/TextLabel.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/TimerScript.h"
#include "monetisation/AdsManagerHandler.h"
#include "saved_state/PreferenceKeys.h"
#include "saved_state/StoreScriptHandler.h"
#include "saved_state/WorldTable.h"
#include "sound/SoundManager.h"

namespace {

constexpr float kOutcomeDelay = 2.0f;
constexpr float kCounterStepDelay = 0.01f;
constexpr int kCounterStep = 25;
constexpr int kTicksEvery = 4;
constexpr float kLevelEndAdDelay = 0.01f;
constexpr int kLevelEndPlacement = 1;

// What the failed screen says under its title.
std::string failureLine(OutcomeReason why) {
    switch (why) {
        case OutcomeReason::Shot:
            return "The president was shot";
        case OutcomeReason::TimeRanOut:
            return "Time ran out";
        default:
            return "";
    }
}

}  // namespace

void GameplayScript_Handler::levelFail_CompleteStatusEvent(bool temp, OutcomeReason why) {
    performed = true;
    // Time offered for a level already decided would buy nothing.
    show(rewardedAd, false);
    // The first outcome is the one the phase tells.
    if (phase_ < LevelPhase::Won) {
        outcomeReason_ = why;
        setPhase(temp ? LevelPhase::Won : LevelPhase::Failed);
    }
    startSequence(levelFail_CompleteStatus(temp));
}

Sequence GameplayScript_Handler::levelFail_CompleteStatus(bool temp) {
    co_await seconds(kOutcomeDelay);
    show(buttons, false);
    show(buttons1, false);
    if (temp) {
        levelCompleteDialoug();
    } else {
        levelFailedDialoug();
    }
}

void GameplayScript_Handler::levelCompleteDialoug() {
    show(completeScreen, true);
    if (SoundManager* sound = SoundManager::_SoundManager(engine()).get())
        sound->playLevelCompleteSound();
    unlockNextLevel();
    payReward();
    recordLevelEvent("Level Status", "User Completed Level No.: ");
    startSequence(showAd1());
}

void GameplayScript_Handler::unlockNextLevel() {
    const int level = selectedLevel;
    const int world = prefs().getInt(PreferenceKeys::SelectedWorld);
    if (world < 0 || world >= static_cast<int>(kWorlds.size())) return;
    const std::string_view key = kWorlds[static_cast<std::size_t>(world)].unlockKey;
    const int unlocked = prefs().getInt(key);
    // Only completing the highest open level opens the next one, and never past the last.
    if (level == unlocked && unlocked < levelCount() - 1) prefs().setInt(key, unlocked + 1);
}

void GameplayScript_Handler::payReward() {
    StoreScriptHandler* bank = StoreScriptHandler::storeScript(engine()).get();
    if (!bank) return;
    const int reward = bank->getRewardOfLevel(selectedLevel);
    if (rewardText) rewardText->text = std::string(1, '+').append(std::to_string(reward));
    bank->setTotalEarnedCoins(saturatingAdd(bank->getTotalEarnedCoins(), reward));
    totalCoins = bank->getTotalEarnedCoins();
    startSequence(delayedTotalCoinAdder());
}

Sequence GameplayScript_Handler::delayedTotalCoinAdder() {
    // Counts up to the new balance, a step per wait. Each value is written before its wait so it
    // stays on screen for that wait; written after it, the last step would be overwritten by the
    // balance in the same frame and never seen.
    // The last step stops at the balance, which may sit at the top of the int range.
    for (int shown = 0; shown<totalCoins; shown = totalCoins - shown> kCounterStep
                            ? shown + kCounterStep
                            : totalCoins) {
        if (totalCoinsEarned) totalCoinsEarned->text = std::to_string(shown);
        // A tick every few steps: one a step would blur into a buzz.
        if (aud && shown % (kTicksEvery * kCounterStep) == 0) aud->playOneShot(coinTick, 0.6f);
        co_await seconds(kCounterStepDelay);
    }
    if (totalCoinsEarned) totalCoinsEarned->text = std::to_string(totalCoins);
}

void GameplayScript_Handler::levelFailedDialoug() {
    show(failedScreen, true);
    if (SoundManager* sound = SoundManager::_SoundManager(engine()).get())
        sound->playLevelFailedSound();
    if (failedReason) failedReason->text = failureLine(outcomeReason_);
    recordLevelEvent("Level Status", "User Failed Level No.: ");
    startSequence(showAd1());
}

void GameplayScript_Handler::recordLevelEvent(const std::string& logName,
                                              const std::string& logDiscription) {
    if (AdsManagerHandler* ads = AdsManagerHandler::adsManager(engine()).get()) {
        ads->recordPlexaLogs(logName, logDiscription, saturatingAdd(selectedLevel, 1));
    }
}

Sequence GameplayScript_Handler::showAd1() {
    co_await seconds(kLevelEndAdDelay);
    showAds();
}

void GameplayScript_Handler::showAds() {
    // One level-end interstitial per attempt.
    if (displayAdOnce) return;
    displayAdOnce = true;
    if (AdsManagerHandler* ads = AdsManagerHandler::adsManager(engine()).get())
        ads->showAd(kLevelEndPlacement);
}

void GameplayScript_Handler::next() {
    clickSound();
    time().setTimeScale(1.0f);
    const int level = selectedLevel;
    if (level < levelCount() - 1) {
        prefs().setInt(PreferenceKeys::SelectedLevel, level + 1);
        scenes().loadScene(scenes().activeSceneName());
    } else {
        home();
    }
}

void GameplayScript_Handler::RewardedTimer() {
    if (AdsManagerHandler* ads = AdsManagerHandler::adsManager(engine()).get())
        ads->showRewardedVideoAd();
}

void GameplayScript_Handler::HandleonRewardedVideoViewedSuccessfull() {
    if (performed || !currentLevelModel || !currentLevelModel->timerScript) return;
    TimerScript& timer = *currentLevelModel->timerScript;
    timer.time += timeToBeAlotedAfterRewardedVideo;
    timer.stopTimer = false;
    timer.stopSpinner = false;
    // A step still waiting from the time-out would otherwise go on beside the new one and count
    // the time down twice as fast.
    timer.stopAllSequences();
    startSequence(timer.StartCoundownTimer());
    show(rewardedAd, false);
    if (spinnerImage) spinnerImage->setFillAmount(0.0f);
}
