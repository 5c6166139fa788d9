#include "scenes/MainMenuScene.h"

#include "core/AudioListener.h"
#include "core/AudioSource.h"
#include "core/Engine.h"
#include "core/GameClips.h"
#include "core/GameObject.h"
#include "front_end/SoundManager.h"
#include "saved_state/StoreScriptHandler.h"
#include "scenes/AdsManagerObject.h"

namespace {

void buildSoundManager(Engine& engine) {
    GameObject& root = engine.createObject("_SoundManager");
    auto& manager = root.add<SoundManager>();
    manager.mainMenuSound = GameClips::MenuMusic;
    manager.gamePlaySound = GameClips::GameplayMusic;
    manager.buttonClick = GameClips::ButtonClick;
    manager.levelFailed = GameClips::LevelFailed;
    manager.levelComplete = GameClips::LevelComplete;
    const auto source = [&engine, &root](const char* name) {
        return Ref<AudioSource>(engine.createObject(name, &root).add<AudioSource>());
    };
    manager.musicSource = source("musicSource");
    manager.sfxSource = source("sfxSource");
    manager.levelFail_CompleteSource = source("levelFail_CompleteSource");
    // The manager outlives every scene's camera, so the listener travels with it.
    manager.CurrentAudioListener = root.add<AudioListener>();
}

}  // namespace

void buildMainMenuScene(Engine& engine, const GameContent& content) {
    auto& bank = engine.createObject("storeScript").add<StoreScriptHandler>();
    bank.rewardPerLevels = content.economy.rewardPerLevels;
    bank.costOfProduct = content.economy.costOfProduct;
    buildSoundManager(engine);
    createAdsManager(engine, content.buildSettings);
}
