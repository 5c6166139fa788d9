// The world selection screen (name plates, typed descriptions, the button on to the level list)
// and the level list (one button per level of the largest world, each under its lock overlay).

#include <algorithm>
#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/TextLabel.h"
#include "core/ui/UiBuilder.h"
#include "front_end/MainMenuScriptHandler.h"
#include "saved_state/WorldTable.h"
#include "scenes/MainMenuSceneParts.h"
#include "services/GamePictures.h"

namespace {

constexpr glm::vec2 kButton{260.0f, 64.0f};
// Six columns 150 apart with buttons 120 wide span 870, which fits the 960 wide levelsParent
// panel. A seventh column would span 1020 and stick out.
constexpr std::size_t kLevelsPerRow = 6;
constexpr float kColumnWidth = 150.0f;
constexpr float kRowHeight = 140.0f;

// A panel named `name` holding one hidden child per world, named after it.
std::vector<Ref<GameObject>> addPerWorld(Engine& engine, GameObject& screen, std::string name,
                                         const UiRect& rect, const GameContent& content,
                                         std::string (*text)(const GameContent&, std::size_t)) {
    // The result holds one entry per world in kWorlds order, so a world's number is also its index
    // here.
    GameObject& panel = addPanel(engine, screen, std::move(name), rect);
    std::vector<Ref<GameObject>> entries;
    for (std::size_t w = 0; w < kWorlds.size(); ++w) {
        // Each label fills the panel and lies exactly over the others, which is why they all start
        // hidden and one at a time should be shown.
        TextLabel& label = addLabel(engine, panel, std::string(kWorlds[w].name),
                                    {{0.5f, 0.5f}, {0.0f, 0.0f}, rect.size}, text(content, w));
        label.gameObject().setActive(false);
        entries.emplace_back(label.gameObject());
    }
    return entries;
}

// The content parameter is unused and is there so that the function fits addPerWorld's `text`
// pointer, as missionText does.
std::string plateText(const GameContent&, std::size_t world) {
    return std::string(kWorlds[world].name);
}

// A world beyond the end of the menu content gets an empty text rather than no label, which keeps
// the later entries at their own index.
std::string missionText(const GameContent& content, std::size_t world) {
    return world < content.menu.worlds.size() ? content.menu.worlds[world].mission : "";
}

// Worlds with 10, 12 and 8 levels give 12, so one set of buttons serves them all. Without worlds
// the result is 0 and no level button is built.
std::size_t largestWorld(const GameContent& content) {
    std::size_t levels = 0;
    for (const WorldContent& world : content.worlds.worlds)
        levels = std::max(levels, world.levels.size());
    return levels;
}

}  // namespace

void buildWorldSelection(Engine& engine, GameObject& canvas, MainMenuScriptHandler& menu,
                         const GameContent& content) {
    GameObject& screen = addMenuScreen(engine, canvas, "WorldSelection", "Choose a world");
    menu.WorldSelection = screen;
    // Fetches the heading that addMenuScreen created, by its child name. The result is
    // dereferenced unchecked, so that name has to stay the same in both places.
    menu.WorldSelectionText = *screen.child("title")->get<TextLabel>();
    for (std::size_t w = 0; w < kWorlds.size(); ++w) {
        const int world = static_cast<int>(w);
        // Seven buttons, 170 wide and 180 apart, are centred from -540 to 540 and reach 625 on
        // either side, just inside the canvas's 640. An eighth would be centred at 720, outside
        // it.
        const float x = -540.0f + 180.0f * static_cast<float>(w);
        // A new choice starts on a clear label.
        addMenuButton(engine, screen, "ShowWorldSelection(" + std::to_string(w) + ")",
                      centred({x, 190.0f}, {170.0f, 64.0f}), std::string(kWorlds[w].name), menu,
                      [&menu, world] {
                          menu.backDescrption();
                          menu.ShowWorldSelection(world);
                      });
    }
    menu.Names = addPerWorld(engine, screen, "Names", centred({0.0f, 100.0f}, {600.0f, 70.0f}),
                             content, plateText);
    // The description is typed onto a panel of its own, so it reads over any sky.
    addPanel(engine, screen, "descriptionPanel", centred({0.0f, -35.0f}, {1160.0f, 170.0f}));
    // Added after its panel, because the later object is drawn on top; the other way round the
    // panel would cover the text.
    menu._text = addLabel(engine, screen, "_text", centred({0.0f, -35.0f}, {1100.0f, 150.0f}), "");
    // On to the level list, with every lock in place for the world just chosen.
    Button& ok = addMenuButton(engine, screen, "OkButton", centred({300.0f, -220.0f}, kButton),
                               "OK", menu, [&menu, &screen] {
                                   screen.setActive(false);
                                   menu.levelBack();
                                   menu.showLevelSelection();
                               });
    // Hidden at first, as no world has been chosen yet when the screen is built.
    ok.gameObject().setActive(false);
    menu.OkButton = ok.gameObject();
    addMenuButton(engine, screen, "BackFromWorlSelection", centred({-300.0f, -220.0f}, kButton),
                  "Back", menu, [&menu] {
                      // Clears the description before leaving, so a half-typed text is not left
                      // behind for the next visit.
                      menu.backDescrption();
                      menu.BackFromWorlSelection();
                  });
}

void buildLevelList(Engine& engine, GameObject& canvas, MainMenuScriptHandler& menu,
                    const GameContent& content) {
    GameObject& screen = addMenuScreen(engine, canvas, "levelSelection", "Choose a level");
    menu.levelSelection = screen;
    menu.LS_Scene =
        addLabel(engine, screen, "LS_Scene", {{1.0f, 1.0f}, {-120.0f, -40.0f}, {200, 50}}, "0");
    menu.MissionDetails =
        addPerWorld(engine, screen, "MissionDetails", centred({0.0f, 190.0f}, {1000.0f, 100.0f}),
                    content, missionText);
    // One row of buttons for every six levels, the panel just holding them.
    const std::size_t levels = largestWorld(content);
    // Integer division rounded up before the cast: 12 levels give 17 / 6 = 2 rows, and 13 give 18
    // / 6 = 3.
    const auto rows = static_cast<float>((levels + kLevelsPerRow - 1) / kLevelsPerRow);
    const auto columns = static_cast<float>(kLevelsPerRow);
    GameObject& parent = addPanel(engine, screen, "levelsParent",
                                  centred({0.0f, 30.0f}, {960.0f, kRowHeight * rows + 40.0f}));
    menu.levelsParent = parent;
    for (std::size_t i = 0; i < levels; ++i) {
        const int level = static_cast<int>(i);
        const auto column = static_cast<float>(i % kLevelsPerRow);
        const auto row = static_cast<float>(i / kLevelsPerRow);
        // Centres the grid on the panel with row 0 at the top. For 12 levels in two rows, level 0
        // lies at (-375, 70) and level 11 at (375, -70).
        const UiRect rect = centred(
            {kColumnWidth * (column - (columns - 1) / 2), kRowHeight * ((rows - 1) / 2 - row)},
            {120.0f, 120.0f});
        // Put together by hand instead of with addMenuButton, so that this loop controls the order
        // of the children.
        GameObject& button = engine.createObject("selectLevel(" + std::to_string(i) + ")", &parent);
        // The lock overlay comes first: the menu finds it as the button's first child.
        addPanel(engine, button, "lock", {{0.5f, 0.5f}, {0.0f, 0.0f}, rect.size})
            .get<ButtonImage>()
            ->picture = GamePictures::Lock;
        // The player sees numbers from 1, while the object's name and selectLevel count from 0:
        // the button marked 1 selects level 0.
        addLabel(engine, button, "label", {{0.5f, 0.5f}, {0.0f, 0.0f}, rect.size},
                 std::to_string(i + 1));
        auto& press = button.add<Button>();
        press.rect = rect;
        // Bound before the selection to keep the order addMenuButton gives the other buttons:
        // sound first, then action.
        press.bind([&menu] { menu.PlayButtonClickSound(); });
        press.bind([&menu, level] { menu.selectLevel(level); });
    }
    addMenuButton(engine, screen, "backFromLevel", centred({-500.0f, -290.0f}, {200, 64}), "Back",
                  menu, [&menu] { menu.backFromLevel(); });
}
