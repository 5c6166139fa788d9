#include "scenes/GameBuildList.h"

#include <string>

#include "saved_state/WorldTable.h"
#include "scenes/AdsTestScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/WorldScene.h"

BuildList makeGameBuildList(std::shared_ptr<const GameContent> content) {
    BuildList list;
    list.add("MainMenu", [content](Engine& engine) { buildMainMenuScene(engine, *content); });
    // World w plays in scene w + 1, named after the world. Its levels share the content.
    const std::shared_ptr<const WorldsContent> worlds(content, &content->worlds);
    for (std::size_t w = 0; w < kWorlds.size(); ++w) {
        list.add(std::string(kWorlds[w].name),
                 [worlds, w](Engine& engine) { buildWorldScene(engine, worlds, w); });
    }
    // Outside the game's flow: reached by name only.
    list.add("AdsTest", [content](Engine& engine) { buildAdsTestScene(engine, *content); });
    return list;
}
