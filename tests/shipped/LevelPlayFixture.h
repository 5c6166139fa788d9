#pragma once

// The game's real scenes on a small content set of its own, so the numbers a test checks do not
// move when the shipped levels are tuned. Every world has three levels:
//   0: no cut scene, 65 s on the clock, the gun fires exactly 2 s after the play phase starts;
//   1: a 4 s cut scene;
//   2: the briefing typewriter is switched off (`check`).

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>

#include "combat/RunnerController.h"
#include "combat/Shooting.h"
#include "core/ObjectLookup.h"
#include "core/ui/Button.h"
#include "core/ui/TextLabel.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/TimerScript.h"
#include "saved_state/PreferenceKeys.h"
#include "scenes/GameBuildList.h"
#include "tests/headless/EngineFixture.h"
#include "tests/shipped/CombatTuning.h"

class LevelPlayFixture : public EngineFixture {
protected:
    using AdPriority = AdsHandler_Complete_Fail::AdPriority;

    static constexpr float kLoading = 1.5f;

    LevelPlayFixture() {
        prefs.setInt(PreferenceKeys::ConsetGDPR, 1);
        useBuildList(makeGameBuildList(std::make_shared<const GameContent>(content())));
    }

    static GameContent content() {
        GameContent game;
        game.economy = {{25, 50, 100}, {0, 300}};
        // No starting coins: the balance is what the levels paid.
        game.menu.firstRunCoins = 0;
        game.worlds.characters = {{"First", Colour::white()}, {"Second", Colour::red()}};
        game.worlds.targets.assign(7, {"President", Colour::white()});
        LevelContent plain;
        plain.timeAloted = 65.0f;
        plain.objective = "Protect him";
        plain.briefing = "Go";
        plain.gun = {{14.0f, 0.0f}, 2.0f, 2.0f};
        plain.spawn = {5.0f, 4.0f};
        plain.boxes = {{6.0f, 2.0f}};
        LevelContent cutScene = plain;
        cutScene.cutSceneDuration = 4.0f;
        LevelContent silent = plain;
        silent.check = true;
        for (int w = 0; w < 7; ++w)
            game.worlds.worlds.push_back({"World", {plain, cutScene, silent}});
        game.worlds.combat = testCombatTuning();
        game.buildSettings.appIdentifier = "com.example.bulletguard";
        game.buildSettings.adsPriorities = {
            {AdPriority::Admob, AdPriority::Plexa, AdPriority::Chartboost}};
        game.buildSettings.privacyLinks = {"https://example.com/privacy"};
        game.buildSettings.moreAppsLinks = {"https://example.com/games"};
        return game;
    }

    // Starts the menu (which brings the managers), then the level, as a player would: one frame
    // loads the scene, the next starts the controller (which spawns the level and puts up the
    // loading overlay), the third starts the level's own behaviours.
    void enterLevel(int world, int level) {
        prefs.setInt(PreferenceKeys::SelectedWorld, world);
        prefs.setInt(PreferenceKeys::SelectedLevel, level);
        engine->loadSceneNow(0);
        engine->scenes().loadScene(world + 1);
        frames(3);
    }

    // Frames covering `duration` of real time.
    void runSeconds(double duration) {
        frames(static_cast<std::int64_t>(
            std::ceil(duration * 1e9 / static_cast<double>(kFrameNanos))));
    }

    // Past the loading overlay and the briefing, typed out, to the objective.
    void untilObjective() {
        runSeconds(kLoading + 0.05);
        for (int i = 0; i < 600 && !shown("objDialoug"); ++i) frames(1);
    }

    GameObject* find(const std::string& name) { return findObject(*engine, name).object; }
    bool shown(const std::string& name) {
        GameObject* object = find(name);
        return object && object->activeInHierarchy();
    }
    std::string text(const std::string& name) { return find(name)->get<TextLabel>()->text; }
    void press(const std::string& name) {
        GameObject* object = find(name);
        ASSERT_TRUE(object && object->activeInHierarchy()) << name << " is not there to press";
        object->get<Button>()->press();
    }

    GameplayScript_Handler& controller() { return *GameplayScript_Handler::gsh(*engine); }
    LevelModel_Handler& model() { return *LevelModel_Handler::lvl(*engine); }
    TimerScript& timer() { return *model().timerScript; }
    Ref<Shooting> gun() { return Shooting::sh(*engine); }
    GameObject& player() { return RunnerController::instance(*engine)->gameObject(); }
    // The gun's delay pushed out of reach: it never fires.
    void holdFire() { gun()->delaytime = 1e6f; }
};
