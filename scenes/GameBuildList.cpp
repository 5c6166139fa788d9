#include "scenes/GameBuildList.h"

#include "scenes/MainMenuScene.h"

BuildList makeGameBuildList(std::shared_ptr<const GameContent> content) {
    BuildList list;
    list.add("MainMenu", [content](Engine& engine) { buildMainMenuScene(engine, *content); });
    return list;
}
