#pragma once

// A level's countdown. It sits inactive in the level until the play phase activates it, then
// counts the level's time down in "Time Left: MM:SS", turns red in the last ten seconds, and at
// half a second left stops and offers extra time; when the offer's indicator has filled, the
// timer switches its own object off and the level fails. Once the level is decided, by whatever
// means, the countdown stands still and offers nothing.

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class GameplayScript_Handler;
class TextLabel;

class TimerScript : public Behaviour {
public:
    Ref<TextLabel> timerText;
    float time = 1200.0f;
    bool stopTimer = false;
    bool stopSpinner = false;

    void start() override;
    void lateUpdate() override;

    // One step of the countdown: takes this frame's time off, waits, shows the time, and starts
    // the next step on the timer's own object.
    Sequence StartCoundownTimer();

    // "Time Left: MM:SS"; the seconds drop their fraction so the display never reads 60.
    [[nodiscard]] static std::string formatTimeLeft(float seconds);

private:
    // The level's outcome is under way: the countdown has stopped for good.
    [[nodiscard]] bool levelDecided() const;
    // Whether the offer's spinner holds this frame.
    [[nodiscard]] bool offerHeld(const GameplayScript_Handler& controller) const;
    void offerRanOut();
};
