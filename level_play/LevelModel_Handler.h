#pragma once

// The settings and small sequences of one level: its objective and briefing, its cut scene,
// its countdown, the world's target character and the chosen playable character, and the dead
// camera shown after the target is shot. One lives on the root of every spawned level.

#include <functional>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class GameObject;
class TimerScript;

class LevelModel_Handler : public Behaviour {
public:
    static Ref<LevelModel_Handler>& lvl(const Engine& engine);

    std::string primaryObjective;
    bool containsCutScene = false;
    bool skipCutScene = false;
    float cutSceneDuration = 0.0f;
    std::vector<std::function<void()>> onCutSceneEndEvent;
    float timeAloted = 60.0f;
    Ref<TimerScript> timerScript;
    Ref<GameObject> laser;
    Ref<GameObject> CurrentPlayer;
    bool cameraActivation = false;
    Ref<GameObject> deadCamera;
    std::vector<Ref<GameObject>> Presidents;
    std::vector<Ref<GameObject>> Players;
    bool check = false;
    std::string primaryObjectiveWritter;

    void start() override;

    // Run by the gameplay controller: at the end of the cut scene, controls and objective.
    Sequence cutSceneCalled();
    void skipCutSceneHandler();
    // Shows the dead camera (when the level uses it) for three seconds.
    void cameraChange();
    Sequence cameraOff();
    // Starts the briefing typewriter on the level model.
    void callCorrotineStarter();
    Sequence TypeText();
    // A tap on the briefing: the rest of it appears at once.
    void finishTyping() { typeAtOnce_ = true; }
    // The briefing has been typed out (or there was nothing to type).
    [[nodiscard]] bool briefingTyped() const { return briefingTyped_; }

private:
    void endCutScene();
    bool typeAtOnce_ = false;
    bool briefingTyped_ = false;
    // The entry of `list` for the stored index under `key`; 0 (with an error line) outside it.
    [[nodiscard]] GameObject* pick(const std::vector<Ref<GameObject>>& list,
                                   std::string_view listName, std::string_view key);
};
