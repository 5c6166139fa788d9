/*
 * Builds the menu scene in code, object by object, with no scene asset behind it.
 * buildMainMenuScene first creates the managers, camera and light, then fills a
 * MainMenuScriptHandler from the content and hands it to one builder per screen. Each builder adds
 * objects under the shared canvas, stores references to them in the handler's fields and binds
 * buttons that call back into the handler. Those callbacks hold the handler by reference, so it
 * has to live as long as the buttons do. Order matters twice: menu.myCanvas must be set before the
 * main menu is built, and objects added later are drawn over earlier ones.
 */
#include "scenes/MainMenuScene.h"

#include "core/AudioListener.h"
#include "core/AudioSource.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/GraphicsQuality.h"
#include "core/Light.h"
#include "core/Visual.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/Canvas.h"
#include "core/ui/TextLabel.h"
#include "core/ui/UiBuilder.h"
#include "front_end/FirstRunGrant.h"
#include "front_end/MainMenuActivator.h"
#include "front_end/MainMenuScriptHandler.h"
#include "saved_state/StoreScriptHandler.h"
#include "saved_state/WorldTable.h"
#include "scenes/AdsManagerObject.h"
#include "scenes/CharacterSetup.h"
#include "scenes/MainMenuSceneParts.h"
#include "services/GameClips.h"
#include "services/GamePictures.h"
#include "sound/SoundManager.h"

namespace {

constexpr glm::vec2 kMenuButton{300.0f, 64.0f};
constexpr float kMenuPlaneDistance = 10.0f;

void buildSoundManager(Engine& engine) {
    GameObject& root = engine.createObject("_SoundManager");
    auto& manager = root.add<SoundManager>();
    manager.mainMenuSound = GameClips::MenuMusic;
    manager.gamePlaySound = GameClips::GameplayMusic;
    manager.buttonClick = GameClips::ButtonClick;
    manager.levelFailed = GameClips::LevelFailed;
    manager.levelComplete = GameClips::LevelComplete;
    // Gives each source a child object of its own under the manager's root, so all three belong to
    // the manager's hierarchy instead of standing loose in the scene.
    const auto source = [&engine, &root](const char* name) {
        return Ref<AudioSource>(engine.createObject(name, &root).add<AudioSource>());
    };
    manager.musicSource = source("musicSource");
    manager.sfxSource = source("sfxSource");
    manager.levelFail_CompleteSource = source("levelFail_CompleteSource");
    // The manager outlives every scene's camera, so the listener travels with it.
    manager.CurrentAudioListener = root.add<AudioListener>();
}

// The bank gets its price table from the same costOfProduct list that buildCharacterStore measures
// to decide how many characters to show, so both must be given the same content.
void buildManagers(Engine& engine, const GameContent& content) {
    auto& bank = engine.createObject("storeScript").add<StoreScriptHandler>();
    bank.rewardPerLevels = content.economy.rewardPerLevels;
    bank.costOfProduct = content.economy.costOfProduct;
    buildSoundManager(engine);
    createAdsManager(engine, content.buildSettings);
    // The amount is assigned after add has returned, so FirstRunGrant cannot read it in its
    // constructor.
    engine.createObject("firstRunGrant").add<FirstRunGrant>().coins = content.menu.firstRunCoins;
}

void buildStage(Engine& engine) {
    GameObject& camera = engine.createObject("menuCamera");
    // The targets stand at z = 0, six units in front of this camera, and the canvas plane is ten
    // away. Moving the camera back beyond ten would put the figures behind the menu.
    camera.transform().setPosition({0.0f, 1.6f, 6.0f});
    camera.transform().setEulerAngles({5.0f, 180.0f, 0.0f});
    camera.add<Camera>();
    GameObject& sun = engine.createObject("sun");
    sun.transform().setPosition({0.0f, 8.0f, 4.0f});
    sun.add<Light>().range = 40.0f;
}

// Takes the figure by value, so the new name goes on a copy and the loaded content keeps its own.
FigureContent named(FigureContent figure, std::string_view name) {
    figure.name = name;
    return figure;
}

// The seven worlds' targets, standing beside the main menu; its activator shows one at a time.
std::vector<Ref<GameObject>> buildPresidents(Engine& engine, const GameContent& content) {
    GameObject& parent = engine.createObject("Presidents");
    std::vector<Ref<GameObject>> presidents;
    // Stops at the shorter of the two lists: five targets give five figures, and a target beyond
    // the end of kWorlds is ignored. Position w in the result is the figure of world w, so the
    // order must not change.
    for (std::size_t w = 0; w < content.worlds.targets.size() && w < kWorlds.size(); ++w) {
        GameObject& figure =
            addMenuFigure(engine, parent, named(content.worlds.targets[w], kWorlds[w].name));
        figure.transform().setPosition({-2.2f, 0.0f, 0.0f});
        // The figures share one spot, so each starts hidden; two active at once would stand inside
        // each other.
        figure.setActive(false);
        presidents.emplace_back(figure);
    }
    return presidents;
}

void buildMainMenu(Engine& engine, GameObject& canvas, MainMenuScriptHandler& menu,
                   const GameContent& content) {
    GameObject& screen = addPanel(engine, canvas, "mainMenu", centred({0.0f, 0.0f}, {1280, 720}));
    menu.mainMenu = screen;
    addLabel(engine, screen, "title", centred({0.0f, 250.0f}, {800.0f, 100.0f}), "Bullet Guard");
    menu.MMScene =
        addLabel(engine, screen, "MMScene", {{1.0f, 1.0f}, {-120.0f, -40.0f}, {200, 50}}, "0");
    // Each row pairs a button with a handler method that takes no arguments and returns nothing.
    // The order of the rows is the order on screen from top to bottom.
    const struct {
        const char* name;
        const char* caption;
        void (MainMenuScriptHandler::*operation)();
    } buttons[] = {
        {"showSelectionScene", "Play", &MainMenuScriptHandler::showSelectionScene},
        {"settingButton", "Settings", &MainMenuScriptHandler::settingButton},
        {"RewardedTimer", "Free coins (video)", &MainMenuScriptHandler::RewardedTimer},
        {"rateUsApp", "Rate us", &MainMenuScriptHandler::rateUsApp},
        {"moreAppsButtonClicked", "More games", &MainMenuScriptHandler::moreAppsButtonClicked},
        {"Fb", "Follow us", &MainMenuScriptHandler::Fb},
    };
    // Buttons 64 high at steps of 80 leave gaps of 16. The six centres run from 130 down to -270,
    // and the last button ends at -302. A seventh would reach -382, past the canvas's lower edge
    // at -360.
    float y = 130.0f;
    for (const auto& [name, caption, operation] : buttons) {
        // The method pointer is copied into the callback because the table is a local that is gone
        // by the time a button is pressed.
        addMenuButton(engine, screen, name, centred({0.0f, y}, kMenuButton), caption, menu,
                      [&menu, operation] { (menu.*operation)(); });
        y -= 80.0f;
    }
    auto& activator = screen.add<MainMenuActivator>();
    // Copies the reference held by the handler, so buildMainMenuScene has to assign menu.myCanvas
    // before it calls this function.
    activator.myCanvas = menu.myCanvas;
    activator.Presidents = buildPresidents(engine, content);
}

// A toggle is a menu button with a ButtonImage added on the same object. The image is returned so
// that the handler can keep it; `on` decides just the picture it starts with.
ButtonImage& addToggle(Engine& engine, GameObject& dialog, std::string name, glm::vec2 offset,
                       std::string caption, MainMenuScriptHandler& menu,
                       void (MainMenuScriptHandler::*operation)(), bool on) {
    Button& button =
        addMenuButton(engine, dialog, std::move(name), centred(offset, kMenuButton),
                      std::move(caption), menu, [&menu, operation] { (menu.*operation)(); });
    auto& image = button.gameObject().add<ButtonImage>();
    // The image takes over the button's rectangle so that the picture covers the area that can be
    // pressed.
    image.rect = button.rect;
    image.picture = on ? GamePictures::ToggleOn : GamePictures::ToggleOff;
    return image;
}

void buildSettings(Engine& engine, GameObject& canvas, MainMenuScriptHandler& menu) {
    GameObject& dialog =
        addMenuDialog(engine, canvas, "settingsDialoug", "Settings", {1060.0f, 470.0f});
    menu.settingsDialoug = dialog;
    menu.soundButton = addToggle(engine, dialog, "SoundToggle", {0.0f, 100.0f}, "Sound", menu,
                                 &MainMenuScriptHandler::SoundToggle, true);
    // The engine keeps its level across scene loads: the scene marks the one in force.
    const int inForce = engine.quality().level();
    // Compares with the level read once above, so at most one of the three toggles starts marked.
    // With any level other than 0, 4 or 6 in force, none of them is.
    const auto marked = [inForce](int level) { return level == inForce; };
    menu.low = addToggle(engine, dialog, "QualityLow", {-330.0f, 0.0f}, "Low", menu,
                         &MainMenuScriptHandler::QualityLow, marked(0));
    menu.med = addToggle(engine, dialog, "QualityMeduim", {0.0f, 0.0f}, "Medium", menu,
                         &MainMenuScriptHandler::QualityMeduim, marked(4));
    menu.high = addToggle(engine, dialog, "QualityHigh", {330.0f, 0.0f}, "High", menu,
                          &MainMenuScriptHandler::QualityHigh, marked(6));
    addMenuButton(engine, dialog, "settingBack", centred({0.0f, -140.0f}, kMenuButton), "Back",
                  menu, [&menu] { menu.settingBack(); });
}

// The picture up while the menu starts and while a level loads: it hides every screen.
GameObject& addLoadingPicture(Engine& engine, GameObject& canvas) {
    GameObject& loading =
        addPanel(engine, canvas, "loadingImage", centred({0.0f, 0.0f}, {1280, 720}));
    // Relies on addPanel having put a ButtonImage on the object, and changes its picture while
    // keeping the full-canvas rectangle.
    loading.get<ButtonImage>()->picture = GamePictures::Backdrop;
    addLabel(engine, loading, "name", centred({0.0f, 50.0f}, {900.0f, 130.0f}), "Bullet Guard");
    addLabel(engine, loading, "title", centred({0.0f, -70.0f}, {600.0f, 60.0f}), "Loading...");
    loading.setActive(false);
    return loading;
}

}  // namespace

// addButton binds the click sound first and bind then adds the caller's operation, so the sound is
// started even when the operation hides the screen the button is on.
Button& addMenuButton(Engine& engine, GameObject& parent, std::string name, const UiRect& rect,
                      std::string caption, MainMenuScriptHandler& menu,
                      Button::Operation operation) {
    Button& button = addButton(engine, parent, std::move(name), rect, std::move(caption),
                               [&menu] { menu.PlayButtonClickSound(); });
    button.bind(std::move(operation));
    return button;
}

// The object is named after the character, which is why buildPresidents renames its copy to the
// world's name first. Placing and hiding the figure is left to the caller.
GameObject& addMenuFigure(Engine& engine, GameObject& parent, const FigureContent& character) {
    GameObject& figure = engine.createObject(character.name, &parent);
    addCharacterVisual(figure, character);
    return figure;
}

GameObject& addMenuDialog(Engine& engine, GameObject& canvas, std::string name, std::string title,
                          glm::vec2 size) {
    GameObject& dialog =
        addPanel(engine, canvas, std::move(name), centred({0.0f, 0.0f}, {1280, 720}));
    // The dialog's own picture spans the whole canvas and does the darkening; the smaller panel
    // added next is drawn over it.
    dialog.get<ButtonImage>()->picture = GamePictures::Shade;
    // The panel is the dialog's first child, so everything after it is drawn on it.
    addPanel(engine, dialog, "panel", centred({0.0f, 0.0f}, size));
    // Keeps the title near the panel's top edge whatever the height. For the 1060 x 470 settings
    // dialog it is centred at 235 - 55 = 180 and is 960 wide.
    addLabel(engine, dialog, "title", centred({0.0f, size.y / 2 - 55.0f}, {size.x - 100.0f, 70.0f}),
             std::move(title));
    dialog.setActive(false);
    return dialog;
}

// buildWorldSelection finds the heading again by the child name "title", so renaming that label
// here would break it.
GameObject& addMenuScreen(Engine& engine, GameObject& canvas, std::string name, std::string title) {
    GameObject& screen =
        addPanel(engine, canvas, std::move(name), centred({0.0f, 0.0f}, {1280, 720}));
    addLabel(engine, screen, "title", centred({0.0f, 290.0f}, {900.0f, 80.0f}), std::move(title));
    screen.setActive(false);
    return screen;
}

void buildMainMenuScene(Engine& engine, const GameContent& content) {
    buildManagers(engine, content);
    buildStage(engine);

    GameObject& effects = engine.createObject("AS");
    auto& typing = effects.add<AudioSource>();
    // Keeps the source silent when the scene starts; it waits for a call to play.
    typing.playOnAwake = false;

    auto& menu = engine.createObject("mmsh").add<MainMenuScriptHandler>();
    menu.loadingDelayTime = content.menu.loadingDelayTime;
    menu.letterPause = content.menu.letterPause;
    menu.soundOn = GamePictures::ToggleOn;
    menu.SoundOff = GamePictures::ToggleOff;
    menu.TypeWritter = GameClips::TypewriterKey;
    menu.AS = typing;
    menu.socialPage = content.buildSettings.socialPage;
    // The order has to match the worlds in the content, since both are walked with one index:
    // entry 1 of the content goes to RussiaDescription.
    std::vector<std::string>* descriptions[] = {&menu.USADescription,       &menu.RussiaDescription,
                                                &menu.MaxicoDescription,    &menu.BrazilDescription,
                                                &menu.ArgentinaDescription, &menu.TurkeyDescription,
                                                &menu.ChinaDescription};
    // Stops at the shorter list, so a world without content keeps the description list the handler
    // started with.
    for (std::size_t w = 0; w < std::size(descriptions) && w < content.menu.worlds.size(); ++w)
        *descriptions[w] = content.menu.worlds[w].descriptions;

    GameObject& canvas = engine.createObject("myCanvas");
    auto& menuCanvas = canvas.add<Canvas>();
    // Behind the figures, about 6 m from the camera: they stand in front of the menu.
    menuCanvas.planeDistance = kMenuPlaneDistance;
    menu.myCanvas = menuCanvas;
    // The calls follow drawing order. Settings comes after the other screens because its dialog
    // has to appear on top of them.
    buildMainMenu(engine, canvas, menu, content);
    buildCharacterStore(engine, canvas, menu, content);
    buildWorldSelection(engine, canvas, menu, content);
    buildLevelList(engine, canvas, menu, content);
    buildSettings(engine, canvas, menu);
    // Last, so it covers every screen while it is up.
    menu.loadingImage = addLoadingPicture(engine, canvas);
}
