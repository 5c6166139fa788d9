/*
 * Takes a level from loading to play: start spawns the stored level and begins the loading
 * sequence, which leads to the cutscene or the objective dialog, and displayTimerScript begins
 * play. The phase moves through setPhase, which tells listeners of each change. Pausing slows time
 * and hides the controls; resuming, restarting and going home set the time scale back to 1. awake
 * registers the instance that gsh hands out.
 */
#include "level_play/GameplayScript_Handler.h"

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/InputSource.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/Random.h"
#include "core/RegisteredInstance.h"
#include "core/SaturatingAdd.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/ui/TextLabel.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/TimerScript.h"
#include "monetisation/AdsManagerHandler.h"
#include "saved_state/PreferenceKeys.h"
#include "sound/SoundManager.h"

Ref<GameplayScript_Handler>& GameplayScript_Handler::gsh(const Engine& engine) {
    return classWideReference<GameplayScript_Handler>(engine);
}

namespace {

constexpr float kPausedTimeScale = 0.01f;
constexpr float kGameplayMusicVolume = 0.65f;
constexpr float kPauseAdDelay = 0.01f;
constexpr int kPausePlacement = 2;

}  // namespace

void GameplayScript_Handler::show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.get()) target->setActive(shown);
}

// With three levels, 0 to 2 pass and -1 or 3 becomes 0. With no levels the number comes back
// unchanged, so a caller must check Levels before using it as an index.
int GameplayScript_Handler::levelOrFirst(int level) {
    if (Levels.empty() || (level >= 0 && level < levelCount())) return level;
    log().error("stored SelectedLevel " + std::to_string(level) +
                " is not a level of this world (" + std::to_string(levelCount()) +
                " levels); using 0");
    return 0;
}

void GameplayScript_Handler::awake() {
    // Slow motion or a pause left by the previous scene ends here.
    time().setTimeScale(1.0f);
    registerInstance(gsh(engine()), *this);
    hideButtons();
}

void GameplayScript_Handler::start() {
    // A stored level this world does not have plays, reports, pays and unlocks as level 0.
    selectedLevel = levelOrFirst(prefs().getInt(PreferenceKeys::SelectedLevel));
    if (SoundManager* sound = SoundManager::_SoundManager(engine()).get()) {
        if (!worldTheme.empty()) sound->gamePlaySound = worldTheme;
        sound->playGameplaySounds(kGameplayMusicVolume);
    }
    if (prefs().getInt(PreferenceKeys::ComingFromGP) == 0)
        prefs().setInt(PreferenceKeys::ComingFromGP, 1);
    // Spawning comes first because the sequence reads currentLevelModel to choose between cutscene
    // and objective.
    spawnLevel(selectedLevel);
    startSequence(loadingScreenHandler());
}

// The level takes this object's own position and rotation. currentLevelModel is set only if the
// spawned object carries a LevelModel_Handler.
void GameplayScript_Handler::spawnLevel(int temp) {
    if (Levels.empty()) {
        log().error("this gameplay scene has no levels to spawn");
        return;
    }
    temp = levelOrFirst(temp);
    const Transform& pose = gameObject().transform();
    GameObject& level = engine().instantiate(Levels[static_cast<std::size_t>(temp)],
                                             pose.position(), pose.rotation());
    spawnedLevel = level;
    if (auto* model = level.get<LevelModel_Handler>()) currentLevelModel = *model;
}

Sequence GameplayScript_Handler::loadingScreenHandler() {
    show(loadingScreen, true);
    co_await seconds(loadingScreenDisplayTime);
    show(loadingScreen, false);
    if (LevelModel_Handler* model = LevelModel_Handler::lvl(engine()).get())
        model->callCorrotineStarter();
    LevelModel_Handler* level = currentLevelModel.get();
    if (level && level->containsCutScene) {
        setPhase(LevelPhase::CutScene);
        hideButtons();
        startSequence(level->cutSceneCalled());
        // The cutscene runs as its own sequence beside this wait, so skipping is offered halfway:
        // for a duration of 8 seconds, after 4.
        co_await seconds(level->cutSceneDuration * 0.5f);
        show(skipCutScene, true);
    } else {
        ObjectiveDialoug();
    }
}

void GameplayScript_Handler::StageStart() {
    if (Stagetexture.empty()) {
        log().error("this gameplay scene has no stage textures");
        return;
    }
    // The last texture of the list is never drawn.
    const int k = random().range(0, static_cast<int>(Stagetexture.size()) - 1);
    mat->mainTexture = Stagetexture[static_cast<std::size_t>(k)];
}

// Can run twice for one objective: a call during the briefing only sets objectiveWaits_, and the
// one from briefingTyped opens the dialog. primaryObjectives is set only on opening, so the first
// call does not block the second.
void GameplayScript_Handler::ObjectiveDialoug() {
    if (primaryObjectives) return;
    // The objective's turn has come, though its dialog may still wait for the briefing.
    setPhase(LevelPhase::Objective);
    // One thing at a time: the objective does not open over a briefing still being typed.
    if (const LevelModel_Handler* level = currentLevelModel.get();
        level && !level->briefingTyped()) {
        objectiveWaits_ = true;
        return;
    }
    primaryObjectives = true;
    show(objDialoug, true);
    if (TextLabel* text = objText.get(); text && currentLevelModel)
        text->text = currentLevelModel->primaryObjective;
}

// Does nothing while the objective has not had its turn, so a briefing that ends during the
// cutscene does not open the dialog early.
void GameplayScript_Handler::briefingTyped() {
    if (objectiveWaits_) ObjectiveDialoug();
}

void GameplayScript_Handler::showButtons() {
    for (const auto& control : gpButtons) show(control, true);
}

void GameplayScript_Handler::hideButtons() {
    for (const auto& control : gpButtons) show(control, false);
}

void GameplayScript_Handler::lateUpdate() {
    // Nothing to pause behind the loading overlay.
    if (input().backPressed() && phase_ != LevelPhase::Loading) pauseGameDialoug();
}

void GameplayScript_Handler::clickSound() {
    if (SoundManager* sound = SoundManager::_SoundManager(engine()).get())
        sound->playButtonClickSound();
}

void GameplayScript_Handler::skipButtonPressed() {
    clickSound();
    if (currentLevelModel) currentLevelModel->skipCutScene = true;
}

void GameplayScript_Handler::playButtonSound() { clickSound(); }

void GameplayScript_Handler::displayTimerScript() {
    if (currentLevelModel && currentLevelModel->timerScript) {
        currentLevelModel->timerScript->gameObject().setActive(true);
    }
    // Recorded before the phase changes, so a listener that calls playSeconds on entering Play
    // gets a time counted from now.
    playStartedAt_ = time().time();
    setPhase(LevelPhase::Play);
    onPlayStarted.raise();
}

// Moves forward only, by the order of the LevelPhase values: a repeat or a step back is dropped
// without an event, but a phase may be skipped, as CutScene is in a level without one. phase_ is
// stored first so listeners read the new value.
void GameplayScript_Handler::setPhase(LevelPhase next) {
    if (next <= phase_) return;
    phase_ = next;
    onPhaseChanged.raise(next);
}

// Stays 0 until Play; after that, a start at 12.5 and a clock at 20 give 7.5.
float GameplayScript_Handler::playSeconds() const {
    return phase_ < LevelPhase::Play ? 0.0f : static_cast<float>(time().time() - playStartedAt_);
}

LevelModel_Handler* GameplayScript_Handler::returnLevelModelHandler() const {
    return currentLevelModel.get();
}

void GameplayScript_Handler::pauseGameDialoug() {
    clickSound();
    show(pauseScreen, true);
    // The controls would stand under the pause screen's buttons; they come back with play.
    hideButtons();
    // Not 0: the scene keeps running at a hundredth of real speed.
    time().setTimeScale(kPausedTimeScale);
    if (AdsManagerHandler* ads = AdsManagerHandler::adsManager(engine()).get()) {
        startSequence(showAd2());
        // Level 0 is logged as 1. With no levels in the scene the stored number is unchecked, and
        // the saturating add keeps the largest int from overflowing.
        ads->recordPlexaLogs("User ", "Level Paused: ", saturatingAdd(selectedLevel, 1));
    }
}

// Started only once pauseGameDialoug has found a live ad manager, which the unchecked dereference
// relies on.
Sequence GameplayScript_Handler::showAd2() {
    co_await seconds(kPauseAdDelay);
    // Once live, the ad manager stays live for the rest of the run.
    AdsManagerHandler::adsManager(engine())->showAd(kPausePlacement);
}

void GameplayScript_Handler::resumeGameplay() {
    clickSound();
    show(pauseScreen, false);
    // A pause can also come during the cutscene or the objective, and then the controls stay
    // hidden.
    if (phase_ == LevelPhase::Play) showButtons();
    time().setTimeScale(1.0f);
}

void GameplayScript_Handler::restartGame() {
    clickSound();
    show(loadingScreen, true);
    time().setTimeScale(1.0f);
    scenes().loadScene(scenes().activeSceneName());
}

void GameplayScript_Handler::home() {
    clickSound();
    show(loadingScreen, true);
    time().setTimeScale(1.0f);
    scenes().loadScene(0);
}
