/*
 * Sets up one spawned level and runs its timed parts. On start it hands the countdown its time and
 * label, turns on the stored target and player, and then passes control to the gameplay
 * controller. The cut scene, whether it plays out or is skipped, ends in one shared step that asks
 * the controller for the objective. The briefing is typed letter by letter into the controller's
 * label, and the controller is told when it is done.
 */
#include "level_play/LevelModel_Handler.h"

#include <string>

#include "core/AudioSource.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/RegisteredInstance.h"
#include "core/ui/TextLabel.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/TimerScript.h"
#include "saved_state/PreferenceKeys.h"

Ref<LevelModel_Handler>& LevelModel_Handler::lvl(const Engine& engine) {
    return classWideReference<LevelModel_Handler>(engine);
}

namespace {

constexpr float kDeadCameraSeconds = 3.0f;
constexpr float kLetterPause = 0.005f;

}  // namespace

void LevelModel_Handler::start() {
    registerInstance(lvl(engine()), *this);
    GameplayScript_Handler& controller = *GameplayScript_Handler::gsh(engine());
    timerScript->time = timeAloted;
    timerScript->timerText = controller.timerText;
    if (GameObject* target = pick(Presidents, "Presidents", PreferenceKeys::SelectedWorld))
        target->setActive(true);
    if (GameObject* player = pick(Players, "Players", PreferenceKeys::CurrentSelectedPlayer)) {
        CurrentPlayer = *player;
        player->setActive(true);
    }
    // Comes last, so the stage starts with the timer filled in and the chosen characters active.
    controller.StageStart();
}

GameObject* LevelModel_Handler::pick(const std::vector<Ref<GameObject>>& list,
                                     std::string_view listName, std::string_view key) {
    // An empty list gives null without an error line, and start() then activates nothing for it.
    if (list.empty()) return nullptr;
    const int stored = prefs().getInt(key);
    // The sign is tested first, because a negative index cast to size_t would turn huge. With
    // three entries, a stored 3 or -1 logs and gives entry 0.
    if (stored < 0 || static_cast<std::size_t>(stored) >= list.size()) {
        log().error("stored " + std::string(key) + " " + std::to_string(stored) +
                    " is not in this level's " + std::string(listName) + " (" +
                    std::to_string(list.size()) + " of them); using 0");
        return list.front().get();
    }
    return list[static_cast<std::size_t>(stored)].get();
}

Sequence LevelModel_Handler::cutSceneCalled() {
    co_await seconds(cutSceneDuration);
    // A skip has done all this already.
    if (skipCutScene) co_return;
    // Its skip control goes with it: pressed later, it would bring the controls back over
    // whatever screen the level shows by then.
    if (GameObject* skip = GameplayScript_Handler::gsh(engine())->skipCutScene.get())
        skip->setActive(false);
    endCutScene();
}

void LevelModel_Handler::skipCutSceneHandler() {
    // Set before ending the scene: cutSceneCalled() may still be waiting, and this flag stops it
    // from ending the scene a second time.
    skipCutScene = true;
    endCutScene();
}

void LevelModel_Handler::endCutScene() {
    // The controls wait for play: shown now, they would stand over the objective.
    GameplayScript_Handler::gsh(engine())->ObjectiveDialoug();
    for (const auto& listener : onCutSceneEndEvent) listener();
}

void LevelModel_Handler::cameraChange() {
    if (cameraActivation && deadCamera) deadCamera->setActive(true);
    startSequence(cameraOff());
}

Sequence LevelModel_Handler::cameraOff() {
    co_await seconds(kDeadCameraSeconds);
    if (deadCamera) deadCamera->setActive(false);
}

void LevelModel_Handler::callCorrotineStarter() { startSequence(TypeText()); }

Sequence LevelModel_Handler::TypeText() {
    const std::string briefing = primaryObjectiveWritter;
    GameplayScript_Handler& controller = *GameplayScript_Handler::gsh(engine());
    if (TextLabel* output = controller._text.get(); output && !check)
        output->sizedFor = output->text + briefing;
    for (std::size_t i = 0; i < briefing.size(); ++i) {
        // While `check` is set, letters are passed over without a wait, yet the steps after the
        // loop still run.
        if (check) continue;
        TextLabel* output = controller._text.get();
        if (typeAtOnce_) {
            // Adds everything from the current letter on: with four of ten letters typed, i is 4
            // and the last six appear together.
            if (output) output->text += briefing.substr(i);
            break;
        }
        if (output) output->text += briefing[i];
        if (AudioSource* player = controller.aud.get()) player->playOneShot(controller.TypeWritter);
        co_await nextFrame();
        co_await seconds(kLetterPause);
    }
    if (controller.ok) controller.ok->setActive(true);
    // Set before the call below, so briefingTyped() already answers true if the controller asks
    // during it.
    briefingTyped_ = true;
    controller.briefingTyped();
}
