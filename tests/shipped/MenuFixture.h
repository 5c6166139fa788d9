#pragma once

// The real menu scene on small content of its own: three characters priced 0, 100 and 250, four
// description texts per world whose first letters tell them apart, a one-second loading picture
// and 200 starting coins.

#include <string>

#include "core/ui/ButtonImage.h"
#include "front_end/MainMenuScriptHandler.h"
#include "front_end/SelectionStoreHandler.h"
#include "monetisation/AdsManagerHandler.h"
#include "tests/shipped/LevelPlayFixture.h"

class MenuFixture : public LevelPlayFixture {
protected:
    static constexpr float kLoadingDelay = 1.0f;
    static constexpr float kLetterPause = 0.05f;
    static constexpr int kFirstRunCoins = 200;

    MenuFixture() {
        GameContent game = content();
        game.economy.costOfProduct = {0, 100, 250};
        game.worlds.characters.push_back({"Third", Colour::white()});
        game.buildSettings.socialPage = "https://example.com/social";
        game.menu.loadingDelayTime = kLoadingDelay;
        game.menu.letterPause = kLetterPause;
        game.menu.firstRunCoins = kFirstRunCoins;
        game.menu.worlds.assign(7, {"Mission", {"Alpha", "Bravo", "Charlie", "Delta"}});
        useBuildList(makeGameBuildList(std::make_shared<const GameContent>(game)));
        resetSaves();
    }

    // Consent given and the first-run grant made, so stored coins stay as a test sets them.
    void resetSaves() {
        prefs.deleteAll();
        prefs.setInt(PreferenceKeys::ConsetGDPR, 1);
        prefs.setInt(PreferenceKeys::FirstTimeComing, 1);
    }

    // Launches the menu and waits out its loading picture.
    void launch() {
        engine->loadSceneNow(0);
        frames(1);
        runSeconds(kLoadingDelay + 0.1);
    }

    // A level of world `world` entered and left by its `home` button, as a player does.
    void returnFromLevel(int world) {
        enterLevel(world, 0);
        engine->scenes().loadScene(0);
        frames(2);
        runSeconds(kLoadingDelay + 0.1);
    }

    MainMenuScriptHandler& menu() { return *MainMenuScriptHandler::mmsh(*engine); }
    SelectionStoreHandler& store() { return *find("selectionScene")->get<SelectionStoreHandler>(); }
    std::string picture(const std::string& name) { return find(name)->get<ButtonImage>()->picture; }
    bool locked(int level) {
        return find("selectLevel(" + std::to_string(level) + ")/lock")->activeSelf();
    }
};
