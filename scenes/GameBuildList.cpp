#include "scenes/GameBuildList.h"

#include "scenes/AdsTestScene.h"
#include "scenes/MainMenuScene.h"

BuildList makeGameBuildList(std::shared_ptr<const GameContent> content) {
    BuildList list;
    list.add("MainMenu", [content](Engine& engine) { buildMainMenuScene(engine, *content); });
    list.add("AdsTest", [content](Engine& engine) { buildAdsTestScene(engine, *content); });
    return list;
}
