#include "level_play/TimerScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/GameObject.h"
#include "core/Time.h"
#include "core/ui/FillImage.h"
#include "core/ui/TextLabel.h"
#include "level_play/GameplayScript_Handler.h"
#include "monetisation/AdsManagerHandler.h"

namespace {

constexpr float kOfferThreshold = 0.5f;
constexpr float kRedBelow = 10.0f;
constexpr float kSpinnerStep = 0.004f;
constexpr float kSpinnerFull = 0.99f;
constexpr float kLongestShown = 999'999.0f;

}  // namespace

std::string TimerScript::formatTimeLeft(float seconds) {
    // NaN shows as nothing left, and a time beyond any countdown as the longest one shown.
    const int whole = !(seconds > 0.0f) ? 0 : static_cast<int>(std::min(seconds, kLongestShown));
    char text[32];
    std::snprintf(text, sizeof text, "Time Left: %02d:%02d", whole / 60, whole % 60);
    return text;
}

void TimerScript::start() { startSequence(StartCoundownTimer()); }

bool TimerScript::levelDecided() const {
    const GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    return controller && controller->performed;
}

Sequence TimerScript::StartCoundownTimer() {
    // A decided level keeps the time it was decided at.
    if (stopTimer || levelDecided()) co_return;
    time -= Behaviour::time().deltaTime();
    co_await seconds(0.01f);
    if (TextLabel* label = timerText.get()) {
        label->text = formatTimeLeft(time);
        if (time < kRedBelow) label->colour = Colour::red();
    }
    startSequence(StartCoundownTimer());
}

void TimerScript::lateUpdate() {
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    // A decided level offers no time: the offer would stand over its outcome screen.
    if (!controller || levelDecided()) return;
    if (time <= kOfferThreshold && !stopTimer) {
        stopTimer = true;
        if (GameObject* offer = controller->rewardedAd.get()) offer->setActive(true);
    }
    if (!stopTimer) return;
    FillImage* spinner = controller->spinnerImage.get();
    if (!spinner) return;
    if (!stopSpinner && !offerHeld(*controller))
        spinner->setFillAmount(spinner->fillAmount() + kSpinnerStep);
    if (spinner->fillAmount() > kSpinnerFull) offerRanOut();
}

bool TimerScript::offerHeld(const GameplayScript_Handler& controller) const {
    // The time left to take the offer does not run out behind the pause screen, nor while the
    // video that would take it is showing.
    const bool paused = controller.pauseScreen && controller.pauseScreen->activeInHierarchy();
    const AdsManagerHandler* ads = AdsManagerHandler::adsManager(engine()).get();
    return paused || (ads && ads->rewardedVideoShowing);
}

void TimerScript::offerRanOut() {
    gameObject().setActive(false);
    // Without a reward the attempt would hang here; it ends as a failure instead.
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    if (GameObject* offer = controller->rewardedAd.get()) offer->setActive(false);
    if (!controller->performed)
        controller->levelFail_CompleteStatusEvent(false, OutcomeReason::TimeRanOut);
}
