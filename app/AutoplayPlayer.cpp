/*
 * Decides each frame's input from what is on screen and keeps the place in the list of worlds. A
 * dialog or ad on top is dealt with first; otherwise scene 0 is played as the menu and other
 * scenes as a level, where the phase chooses between pressing through the introduction, steering
 * by the plan and ending the attempt. World, level and attempt move on only when an attempt ends
 * or a level proves locked. Presses share one memory of the last path and frame, and answering a
 * dialog or ad renews that frame too.
 */
#include "app/AutoplayPlayer.h"

#include <cstdio>
#include <ostream>

#include "app/AutoplayPilot.h"
#include "app/AutoplayPlanner.h"
#include "combat/LevelViewReader.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ObjectLookup.h"
#include "core/PreferenceStore.h"
#include "core/SceneManager.h"
#include "platform/DialogStack.h"
#include "platform/ads/AdSandbox.h"
#include "saved_state/PreferenceKeys.h"

namespace {

// Counts the first try as well: attempts 1 and 2 end in a restart, a lost third gives the world
// up.
constexpr int kAttempts = 3;
// A press waits this many frames for the game to take it up before it is pressed again.
constexpr std::int64_t kPressPatience = 30;
// The world's description is typed for a while before its OK shows; not pressed again meanwhile.
constexpr std::int64_t kWorldPatience = 1200;
// The plan is made afresh this often, in frames.
constexpr std::int64_t kReplanFrames = 5;
// The answers a person gives the game's dialogs: accept the terms, no rating now, stay.
const std::vector<std::string> kAnswers{"Ok", "Not interested", "No"};

bool shown(const Engine& engine, const std::string& path) {
    const LookupResult found = findObject(engine, path);
    return found.object && found.object->activeInHierarchy();
}

int coins(const Engine& engine) {
    return engine.services().prefs.getInt(PreferenceKeys::TotalCoinsEarned);
}

}  // namespace

// Setup holds references to the dialogs, the ads and the output, so these must outlive the player.
AutoplayPlayer::AutoplayPlayer(Setup setup) : setup_(std::move(setup)) {}

// Levels reported as closed count too, so giving up a world lowers the share won.
int AutoplayPlayer::levelCount() const {
    int count = 0;
    for (const World& world : setup_.worlds) count += world.levels;
    return count;
}

std::string AutoplayPlayer::summary() const {
    return "autoplay: " + std::to_string(won_) + " of " + std::to_string(levelCount()) +
           " levels won";
}

std::string AutoplayPlayer::whereNow() const {
    if (finished()) return "done";
    return setup_.worlds[world_].name + " level " + std::to_string(level_ + 1);
}

FrameInput AutoplayPlayer::nextInput(const Engine& engine) {
    FrameInput input;
    ++frame_;
    if (finished()) return input;
    if (setup_.dialogs.top() || setup_.ads.shownAd()) {
        answerScreen(input);
    } else if (engine.scenes().activeSceneIndex() == 0) {
        playMenu(engine, input);
    } else {
        playLevel(engine, input);
    }
    return input;
}

void AutoplayPlayer::answerScreen(FrameInput& input) {
    // Acts at most every second frame, which leaves a frame for the last press to take effect.
    if (frame_ - lastPressFrame_ < 2) return;
    lastPressFrame_ = frame_;
    if (setup_.ads.shownAd()) {
        // playField sets the flag and does not run while an ad is up, so it keeps its value until
        // the ad has gone.
        if (!watchingForTime_) input.actions.push_back({FrameAction::Kind::CloseAd, "", ""});
        return;
    }
    // The order of kAnswers decides, not that of the buttons: a dialog with both "No" and "Ok"
    // gets "Ok". There is a dialog on top here, since nextInput comes for a dialog or an ad and
    // the ad has returned above.
    for (const std::string& answer : kAnswers) {
        for (const DialogButton& button : setup_.dialogs.top()->buttons) {
            if (button.label == answer) {
                input.actions.push_back({FrameAction::Kind::AnswerDialog, answer, ""});
                return;
            }
        }
    }
    input.actions.push_back({FrameAction::Kind::DismissDialog, "", ""});
}

// True means the button is shown, not that it was pressed in this frame. An ordinary path pressed
// at frame 100 is pressed again at 130 at the earliest, while a different path goes through at
// once.
bool AutoplayPlayer::press(const Engine& engine, const std::string& path, FrameInput& input) {
    if (!shown(engine, path)) return false;
    const std::int64_t patience =
        path.starts_with("ShowWorldSelection") ? kWorldPatience : kPressPatience;
    if (path == lastPress_ && frame_ - lastPressFrame_ < patience) return true;
    lastPress_ = path;
    lastPressFrame_ = frame_;
    input.actions.push_back({FrameAction::Kind::PressButton, path, ""});
    return true;
}

void AutoplayPlayer::playMenu(const Engine& engine, FrameInput& input) {
    inLevel_ = false;
    const World& world = setup_.worlds[world_];
    const std::string level = "selectLevel(" + std::to_string(level_) + ")";
    if (shown(engine, level + "/lock")) {
        // Closed: what comes after a given-up level stays closed too.
        for (; level_ < world.levels; ++level_) report("not played (closed)", 0);
        nextWorld();
        return;
    }
    // The furthest step that is on the screen: the level, the world's OK, the world, the
    // character, the store.
    const std::vector<std::string> steps{level, "OkButton",
                                         "ShowWorldSelection(" + std::to_string(world.index) + ")",
                                         "selectedPlayer", "showSelectionScene"};
    // The first step shown ends the search even while its press is still waiting, so an earlier
    // step that is also on screen is not pressed instead.
    for (const std::string& step : steps) {
        if (press(engine, step, input)) return;
    }
}

void AutoplayPlayer::playLevel(const Engine& engine, FrameInput& input) {
    const LevelView view = readLevelView(engine);
    if (!view.inLevel) return;
    // The first frame of an attempt. endAttempt clears inLevel_ too, so a restart of the same
    // level starts afresh here, and the emptied lastPress_ lets the same buttons be pressed
    // without waiting.
    if (!inLevel_) {
        inLevel_ = true;
        lastPress_.clear();
        outcome_.reset();
        plan_ = {};
        coinsAtStart_ = coins(engine);
    }
    if (shown(engine, "pauseScreen")) {
        press(engine, "resumeGameplay", input);
        return;
    }
    switch (view.phase) {
        case LevelPhase::Loading:
            break;
        // A tap on the briefing writes it out at once, as a reader in a hurry does.
        case LevelPhase::CutScene:
            if (!press(engine, "skipCutScene", input)) press(engine, "briefing", input);
            break;
        case LevelPhase::Objective:
            if (!press(engine, "displayTimerScript", input)) press(engine, "briefing", input);
            break;
        case LevelPhase::Play:
            playField(engine, view, input);
            break;
        case LevelPhase::Won:
        case LevelPhase::Failed:
            endAttempt(engine, view, input);
            break;
    }
}

void AutoplayPlayer::playField(const Engine& engine, const LevelView& view, FrameInput& input) {
    // Out of time: a person takes the extra time the offer gives for watching a video.
    watchingForTime_ = shown(engine, "RewardedTimer");
    // lastPress_ keeps this path until another button is pressed, so the offer is not pressed
    // again when the usual patience runs out.
    if (watchingForTime_ && lastPress_ != "RewardedTimer") press(engine, "RewardedTimer", input);
    // Only the plan waits for its turn; steering runs every frame, so the stick follows the
    // character's position between plans. Until the first plan of an attempt, the empty one stands
    // still.
    if (frame_ - plannedAt_ >= kReplanFrames) {
        plan_ = planLevel(view, &plan_);
        plannedAt_ = frame_;
    }
    const AutoplayControls controls = steer(view, plan_);
    input.stick = controls.stick;
    input.roll = controls.roll;
}

void AutoplayPlayer::endAttempt(const Engine& engine, const LevelView& view, FrameInput& input) {
    // The view is read anew each frame while the end screen is awaited, so the first one after the
    // end is kept, and the reported time and reason come from it.
    if (!outcome_) outcome_ = view;
    const bool won = outcome_->phase == LevelPhase::Won;
    const std::string screen = won ? "completeScreen/next" : "failedScreen/restartGame";
    if (!shown(engine, screen)) return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(outcome_->playSeconds));
    const std::string how = std::string(won ? "won " : "lost ") +
                            std::string(reasonName(outcome_->outcome)) + " in " + seconds + " s";
    const std::string tries = attempt_ > 1 ? ", attempt " + std::to_string(attempt_) : "";
    // The start value is read anew for each attempt: with 40 coins then and 55 now the line says
    // +15, without what earlier tries earned.
    const int earned = coins(engine) - coinsAtStart_;
    inLevel_ = false;
    if (won) {
        // Must come before level_ moves on, because report prints the current level_.
        report(how + tries, earned);
        ++won_;
        attempt_ = 1;
        press(engine, screen, input);
        if (++level_ >= setup_.worlds[world_].levels) nextWorld();
    } else if (attempt_ < kAttempts) {
        ++attempt_;
        press(engine, screen, input);
    } else {
        report(how + tries, earned);
        press(engine, "failedScreen/home", input);
        // The lost level has its line already, so this starts after it: giving up on level 2 of 4
        // adds lines for 3 and 4.
        for (++level_; level_ < setup_.worlds[world_].levels; ++level_)
            report("not played (closed)", 0);
        nextWorld();
    }
}

void AutoplayPlayer::report(const std::string& result, int coinsEarned) {
    setup_.out << "autoplay: " << setup_.worlds[world_].name << " level " << level_ + 1 << ": "
               << result << ", coins +" << coinsEarned << "\n";
}

// May step past the last world, which is how finished() knows the end; world_ must not be used as
// an index after that.
void AutoplayPlayer::nextWorld() {
    ++world_;
    level_ = 0;
    attempt_ = 1;
}
