#include "scenes/MainMenuScene.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "saved_state/StoreScriptHandler.h"
#include "scenes/AdsManagerObject.h"

void buildMainMenuScene(Engine& engine, const GameContent& content) {
    auto& bank = engine.createObject("storeScript").add<StoreScriptHandler>();
    bank.rewardPerLevels = content.economy.rewardPerLevels;
    bank.costOfProduct = content.economy.costOfProduct;
    createAdsManager(engine, content.buildSettings);
}
