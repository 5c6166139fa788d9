#pragma once

// The hub of one level attempt in a world's gameplay scene: it spawns the chosen level, runs the
// loading overlay, the cut scene or the objective, pause and resume, restart and home, and the
// outcome (the two-second wait, the complete or failed screen, unlock, coins, the level-end ad,
// the next level and extra time). Combat code ends the level through
// levelFail_CompleteStatusEvent after testing `performed`.

#include <memory>
#include <string>
#include <vector>

#include "core/AudioClip.h"
#include "core/Behaviour.h"
#include "core/Event.h"
#include "core/Material.h"
#include "core/Prefab.h"
#include "core/Ref.h"
#include "core/Sequence.h"
#include "core/Texture.h"
#include "level_play/LevelPhase.h"
#include "level_play/OutcomeReason.h"

class AudioSource;
class FillImage;
class GameObject;
class LevelModel_Handler;
class TextLabel;

class GameplayScript_Handler : public Behaviour {
public:
    static Ref<GameplayScript_Handler>& gsh(const Engine& engine);

    Ref<GameObject> objDialoug;
    Ref<TextLabel> objText;
    std::vector<Ref<GameObject>> gpButtons;
    Ref<GameObject> loadingScreen;
    float loadingScreenDisplayTime = 1.0f;
    Ref<GameObject> pauseScreen;
    Ref<GameObject> failedScreen;
    Ref<GameObject> completeScreen;
    std::vector<Prefab> Levels;
    bool displayAdOnce = false;
    bool primaryObjectives = false;
    int selectedLevel = 0;
    Ref<GameObject> skipCutScene;
    Ref<TextLabel> totalCoinsEarned;
    // The complete screen's "+N" beside the counting balance, and the failed screen's reason.
    Ref<TextLabel> rewardText;
    Ref<TextLabel> failedReason;
    Ref<TextLabel> timerText;
    Ref<GameObject> spawnedLevel;
    Ref<LevelModel_Handler> currentLevelModel;
    int totalCoins = 0;
    Ref<GameObject> rewardedAd;
    Ref<FillImage> spinnerImage;
    float timeToBeAlotedAfterRewardedVideo = 15.0f;
    Ref<AudioSource> aud;
    AudioClip TypeWritter;
    // The world's own theme: the sound manager's gameplay music while this scene plays.
    AudioClip worldTheme;
    // A step of the coin counter on the complete screen.
    AudioClip coinTick;
    std::shared_ptr<Material> mat = std::make_shared<Material>();
    std::vector<Texture> Stagetexture;
    Ref<GameObject> buttons;
    Ref<GameObject> buttons1;
    bool performed = false;
    Ref<GameObject> ok;
    Ref<TextLabel> _text;
    // The objective's Play control started the countdown: the level's gun answers it, so this
    // controller never needs to know the gun.
    Event<> onPlayStarted;
    // Raised with the new phase at every change; the phase only moves forward.
    Event<LevelPhase> onPhaseChanged;

    [[nodiscard]] LevelPhase phase() const { return phase_; }
    // Why the outcome went as it did; None until it is decided.
    [[nodiscard]] OutcomeReason outcomeReason() const { return outcomeReason_; }
    // Scaled game time since the play phase began (0 before it).
    [[nodiscard]] float playSeconds() const;

    void awake() override;
    void start() override;
    void lateUpdate() override;

    void spawnLevel(int temp);
    Sequence loadingScreenHandler();
    void StageStart();
    // Opens the objective once the briefing has been typed out; until then it waits for it.
    void ObjectiveDialoug();
    // The level model's briefing is out: an objective that waited for it opens.
    void briefingTyped();
    void showButtons();
    void hideButtons();
    void skipButtonPressed();
    void playButtonSound();
    void displayTimerScript();
    [[nodiscard]] LevelModel_Handler* returnLevelModelHandler() const;
    void pauseGameDialoug();
    Sequence showAd2();
    void resumeGameplay();
    void restartGame();
    void home();

    // Ends the level once: true complete, false failed, `why` says what decided it. Callers test
    // `performed` first.
    void levelFail_CompleteStatusEvent(bool temp, OutcomeReason why = OutcomeReason::None);
    Sequence levelFail_CompleteStatus(bool temp);
    void levelCompleteDialoug();
    Sequence delayedTotalCoinAdder();
    void levelFailedDialoug();
    Sequence showAd1();
    void showAds();
    void next();
    void RewardedTimer();
    void HandleonRewardedVideoViewedSuccessfull();

private:
    // Shows or hides a scene object the controller refers to, when it is there.
    static void show(const Ref<GameObject>& object, bool shown);
    void clickSound();
    void unlockNextLevel();
    void payReward();
    void recordLevelEvent(const std::string& logName, const std::string& logDiscription);
    [[nodiscard]] int levelCount() const { return static_cast<int>(Levels.size()); }
    // `level` when the world has it, else 0 with an error line.
    [[nodiscard]] int levelOrFirst(int level);
    void setPhase(LevelPhase next);

    LevelPhase phase_ = LevelPhase::Loading;
    bool objectiveWaits_ = false;
    OutcomeReason outcomeReason_ = OutcomeReason::None;
    double playStartedAt_ = 0.0;
};
