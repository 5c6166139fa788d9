// The character store: one character on display at a time, its price or its select button, the
// browse arrows, and the panel that says the coins do not cover the price.

#include <algorithm>

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Light.h"
#include "core/Log.h"
#include "core/Visual.h"
#include "core/ui/TextLabel.h"
#include "core/ui/UiBuilder.h"
#include "front_end/MainMenuScriptHandler.h"
#include "front_end/SelectionStoreHandler.h"
#include "front_end/Turntable.h"
#include "scenes/MainMenuSceneParts.h"

namespace {

constexpr glm::vec2 kButton{260.0f, 64.0f};

// A round stand, wider than the broadest build's stance so it shows around the feet.
constexpr glm::vec3 kStand{0.8f, 0.04f, 0.8f};
constexpr glm::vec3 kStandBase{0.9f, 0.03f, 0.9f};

// One character as the store shows it: the figure in its colours turning on a stand, and its name
// under it, in the screens' white (a dark suit's colour would not read against the sky).
GameObject& addCharacter(Engine& engine, GameObject& store, const FigureContent& character) {
    GameObject& figure = addMenuFigure(engine, store, character);
    figure.add<Turntable>();
    GameObject& stand = engine.createObject("stand", &figure);
    stand.transform().setLocalPosition({0.0f, -kStand.y / 2, 0.0f});
    stand.add<Visual>(VisualShape::Cylinder, kStand, paint({0.15f, 0.16f, 0.21f, 1.0f}));
    GameObject& base = engine.createObject("standBase", &figure);
    base.transform().setLocalPosition({0.0f, -kStand.y - kStandBase.y / 2, 0.0f});
    base.add<Visual>(VisualShape::Cylinder, kStandBase, paint({0.08f, 0.08f, 0.11f, 1.0f}));
    addLabel(engine, figure, "name", centred({0.0f, -140.0f}, {400, 60}), character.name);
    return figure;
}

void addLamp(Engine& engine, GameObject& store, std::string name, glm::vec3 place, float range,
             Colour colour, float intensity) {
    GameObject& lamp = engine.createObject(std::move(name), &store);
    lamp.transform().setPosition(place);
    Light& light = lamp.add<Light>();
    light.range = range;
    light.colour = colour;
    light.intensity = intensity;
}

// The store's own view and lights, shown and hidden with it. The camera comes close enough for the
// character to stand tall between the title and its name, yet the tallest hat clears the title and
// the stand clears the name on a squarer window too, where the screen's widgets sit closer. A warm
// key light from the front right, and a light from behind on each side that draws the outline of
// dark outfits against the sky.
void addShowcase(Engine& engine, GameObject& store) {
    GameObject& view = engine.createObject("storeCamera", &store);
    view.transform().setPosition({0.0f, 1.15f, 4.75f});
    view.transform().setEulerAngles({8.0f, 180.0f, 0.0f});
    view.add<Camera>().depth = 1;
    addLamp(engine, store, "keyLight", {1.6f, 2.6f, 2.6f}, 9.0f, {1.0f, 0.93f, 0.82f, 1.0f}, 1.4f);
    addLamp(engine, store, "rimLeft", {-1.8f, 2.4f, -1.6f}, 10.0f, {0.7f, 0.8f, 1.0f, 1.0f}, 4.0f);
    addLamp(engine, store, "rimRight", {1.8f, 2.2f, -1.8f}, 10.0f, {1.0f, 0.85f, 0.65f, 1.0f},
            4.0f);
}

}  // namespace

void buildCharacterStore(Engine& engine, GameObject& canvas, MainMenuScriptHandler& menu,
                         const GameContent& content) {
    GameObject& store = addMenuScreen(engine, canvas, "selectionScene", "Characters");
    menu.selectionScene = store;
    auto& shop = store.add<SelectionStoreHandler>();
    addShowcase(engine, store);

    const std::vector<FigureContent>& characters = content.worlds.characters;
    const std::size_t prices = content.economy.costOfProduct.size();
    if (characters.size() != prices) {
        engine.services().log.error(
            "the store has " + std::to_string(characters.size()) +
            " characters (worlds.json field 'characters') and " + std::to_string(prices) +
            " prices (economy.json field 'costOfProduct'); it shows only those with both");
    }
    for (std::size_t i = 0; i < std::min(characters.size(), prices); ++i) {
        GameObject& figure = addCharacter(engine, store, characters[i]);
        figure.setActive(i == 0);
        shop.objectSelected.emplace_back(figure);
    }

    menu.SScene =
        addLabel(engine, store, "SScene", {{1.0f, 1.0f}, {-120.0f, -40.0f}, {200, 50}}, "0");
    shop.leftButton =
        addMenuButton(engine, store, "leftRightState(false)", centred({-420.0f, 40.0f}, {120, 120}),
                      "<", menu, [&shop] { shop.leftRightState(false); })
            .gameObject();
    shop.rightButton =
        addMenuButton(engine, store, "leftRightState(true)", centred({420.0f, 40.0f}, {120, 120}),
                      ">", menu, [&shop] { shop.leftRightState(true); })
            .gameObject();
    GameObject& cost =
        addPanel(engine, store, "costOfPlayer", centred({0.0f, -185.0f}, {300.0f, 50.0f}));
    shop.costOfPlayerText =
        addLabel(engine, cost, "costOfPlayerText", centred({0.0f, 0.0f}, {300.0f, 50.0f}), "");
    shop.costOfPlayer = cost;
    shop.buyPlayer = addMenuButton(engine, store, "buyProduct", centred({0.0f, -255.0f}, kButton),
                                   "Buy", menu, [&shop] { shop.buyProduct(); })
                         .gameObject();
    // Choosing a character also moves on to the worlds.
    shop.selectPlayer = addMenuButton(engine, store, "selectedPlayer",
                                      centred({0.0f, -255.0f}, kButton), "Select", menu,
                                      [&shop, &menu] {
                                          shop.selectedPlayer();
                                          menu.selectedPlayer();
                                      })
                            .gameObject();
    addMenuButton(engine, store, "backFromLevelSelection", centred({-500.0f, -290.0f}, {200, 64}),
                  "Back", menu, [&menu] { menu.backFromLevelSelection(); });

    // Outside the store: buying without the coins hides the whole store behind it.
    GameObject& panel =
        addMenuDialog(engine, canvas, "notEnoughCoins", "Not enough coins", {1000.0f, 420.0f});
    addLabel(engine, panel, "message", centred({0.0f, 70.0f}, {900.0f, 70.0f}),
             "Win levels or watch a video to earn more coins.");
    addMenuButton(engine, panel, "RewardedTimer", centred({0.0f, -30.0f}, {360, 64}),
                  "Watch a video (+70)", menu, [&menu] { menu.RewardedTimer(); });
    addMenuButton(engine, panel, "showSelectionScene", centred({0.0f, -130.0f}, {320, 64}),
                  "Back to the store", menu, [&panel, &menu] {
                      panel.setActive(false);
                      menu.showSelectionScene();
                  });
    shop.notEnoughCoins = panel;
}
