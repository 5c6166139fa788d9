#include "scenes/WorldScene.h"

#include "core/AudioSource.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Light.h"
#include "core/Sky.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/Canvas.h"
#include "core/ui/FillImage.h"
#include "core/ui/TextLabel.h"
#include "core/ui/UiBuilder.h"
#include "level_play/CameraRig.h"
#include "level_play/ExtraTimeOffer.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"
#include "scenes/LevelPrefab.h"
#include "scenes/WorldLook.h"
#include "services/GameClips.h"
#include "services/GamePictures.h"

namespace {

constexpr glm::vec2 kButton{240.0f, 64.0f};
constexpr glm::vec2 kDialog{840.0f, 420.0f};
// The outcome screens are a low band near the top, under the countdown: the camera frames the
// player below the middle, so the dance and the fallen target stay in sight.
constexpr glm::vec2 kBand{900.0f, 220.0f};
constexpr float kBandTop = 85.0f;
constexpr float kBandTitleY = 72.0f;
constexpr float kBandRowY = 8.0f;
constexpr float kBandButtonsY = -62.0f;
constexpr float kDialogButtonsY = -120.0f;

UiRect at(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) { return {anchor, offset, size}; }

// Hides `panel` and then does `operation`: the buttons of a dialog that closes when pressed.
Button::Operation closing(GameObject& panel, Button::Operation operation) {
    return [&panel, operation = std::move(operation)] {
        panel.setActive(false);
        operation();
    };
}

// Restart and Home side by side, after a first button (Resume, Next) when the screen has one.
void addOutcomeButtons(Engine& engine, GameObject& screen, GameplayScript_Handler& controller,
                       bool afterFirst, float y) {
    const float x = afterFirst ? 0.0f : -135.0f;
    addButton(engine, screen, "restartGame", centred({x, y}, kButton), "Restart",
              [&controller] { controller.restartGame(); });
    addButton(engine, screen, "home", centred({x + 270.0f, y}, kButton), "Home",
              [&controller] { controller.home(); });
}

// A dialog `offset` from the middle of the window.
GameObject& addScreen(Engine& engine, GameObject& canvas, std::string name, std::string title,
                      glm::vec2 offset = {0.0f, 0.0f}) {
    GameObject& screen = addPanel(engine, canvas, std::move(name), centred(offset, kDialog));
    addLabel(engine, screen, "title", centred({0.0f, 140.0f}, {700.0f, 80.0f}), std::move(title));
    screen.setActive(false);
    return screen;
}

// An outcome screen across the top of the window.
GameObject& addBand(Engine& engine, GameObject& canvas, std::string name, std::string title) {
    GameObject& screen = addPanel(engine, canvas, std::move(name),
                                  at({0.5f, 1.0f}, {0.0f, -(kBandTop + kBand.y / 2)}, kBand));
    addLabel(engine, screen, "title", centred({0.0f, kBandTitleY}, {700.0f, 56.0f}),
             std::move(title));
    screen.setActive(false);
    return screen;
}

// "+25" with a coin, beside the balance counting up to what the player holds now.
void addRewardRow(Engine& engine, GameObject& screen, GameplayScript_Handler& controller) {
    constexpr float y = kBandRowY;
    auto& coin = engine.createObject("coin", &screen).add<ButtonImage>();
    coin.rect = centred({-250.0f, y}, {48.0f, 48.0f});
    coin.picture = GamePictures::Coin;
    controller.rewardText =
        addLabel(engine, screen, "rewardText", centred({-155.0f, y}, {130.0f, 56.0f}), "");
    addLabel(engine, screen, "balanceCaption", centred({75.0f, y}, {190.0f, 46.0f}), "Balance");
    controller.totalCoinsEarned =
        addLabel(engine, screen, "totalCoinsEarned", centred({215.0f, y}, {140.0f, 56.0f}), "0");
}

void buildUi(Engine& engine, GameplayScript_Handler& controller) {
    GameObject& canvas = engine.createObject("canvas");
    canvas.add<Canvas>();

    // The gameplay controls: shown together once play can start, hidden at the outcome.
    GameObject& buttons =
        addPanel(engine, canvas, "buttons", at({1.0f, 1.0f}, {-90.0f, -60.0f}, {140.0f, 80.0f}));
    addButton(engine, buttons, "pauseGameDialoug", centred({0.0f, 0.0f}, {120.0f, 64.0f}), "Pause",
              [&controller] { controller.pauseGameDialoug(); });
    GameObject& buttons1 =
        addPanel(engine, canvas, "buttons1", at({0.0f, 0.0f}, {160.0f, 160.0f}, {240.0f, 240.0f}));
    addLabel(engine, buttons1, "moveHint", centred({0.0f, 0.0f}, {240.0f, 60.0f}), "Move / Roll");
    controller.buttons = buttons;
    controller.buttons1 = buttons1;
    controller.gpButtons = {buttons, buttons1};

    controller.timerText = addLabel(engine, canvas, "timerText",
                                    at({0.5f, 1.0f}, {0.0f, -40.0f}, {400.0f, 60.0f}), "");

    GameObject& briefing =
        addPanel(engine, canvas, "briefing", at({0.5f, 0.0f}, {0.0f, 110.0f}, {1100.0f, 160.0f}));
    // A tap anywhere on the briefing writes the rest of it at once.
    auto& finish = briefing.add<Button>();
    finish.rect = briefing.get<ButtonImage>()->rect;
    finish.drawn = false;
    finish.bind([&controller] {
        if (LevelModel_Handler* model = LevelModel_Handler::lvl(controller.engine()).get())
            model->finishTyping();
    });
    controller._text =
        addLabel(engine, briefing, "_text", centred({0.0f, 20.0f}, {1060.0f, 100.0f}), "");
    Button& ok = addButton(engine, briefing, "ok", centred({440.0f, -50.0f}, {140.0f, 50.0f}), "OK",
                           [&briefing] { briefing.setActive(false); });
    ok.gameObject().setActive(false);
    controller.ok = ok.gameObject();

    // Above the briefing, once it has been typed out.
    GameObject& objective = addScreen(engine, canvas, "objDialoug", "Objective", {0.0f, 70.0f});
    controller.objDialoug = objective;
    controller.objText =
        addLabel(engine, objective, "objText", centred({0.0f, 30.0f}, {700.0f, 160.0f}), "");
    addButton(engine, objective, "displayTimerScript", centred({0.0f, -130.0f}, kButton), "Play",
              closing(objective, [&controller, &briefing] {
                  // The briefing has been read by now; it would cover the play field.
                  briefing.setActive(false);
                  controller.showButtons();
                  controller.displayTimerScript();
              }));

    GameObject& skip = engine.createObject("skipCutScene", &canvas);
    auto& skipButton = skip.add<Button>();
    // Top right, clear of the briefing typed along the bottom (the pause button there is hidden
    // for the cut scene).
    skipButton.rect = at({1.0f, 1.0f}, {-150.0f, -60.0f}, {200.0f, 60.0f});
    skipButton.bind(closing(skip, [&controller] {
        controller.skipButtonPressed();
        if (LevelModel_Handler* model = LevelModel_Handler::lvl(controller.engine()).get())
            model->skipCutSceneHandler();
    }));
    addLabel(engine, skip, "label", centred({0.0f, 0.0f}, {200.0f, 60.0f}), "Skip");
    skip.setActive(false);
    controller.skipCutScene = skip;

    GameObject& offer = addScreen(engine, canvas, "rewardedAd", "Out of time!");
    offer.add<ExtraTimeOffer>();
    auto& spinner = engine.createObject("spinnerImage", &offer).add<FillImage>();
    spinner.rect = centred({0.0f, 20.0f}, {120.0f, 120.0f});
    spinner.setFillAmount(0.0f);
    controller.spinnerImage = spinner;
    addButton(engine, offer, "RewardedTimer", centred({0.0f, -130.0f}, {360.0f, 64.0f}),
              "Watch a video for more time", [&controller] { controller.RewardedTimer(); });
    controller.rewardedAd = offer;

    // Drawn and pressed in this order, last on top: the loading overlay covers the level, the pause
    // screen the overlay, and the outcome screens the pause screen.
    controller.loadingScreen = addScreen(engine, canvas, "loadingScreen", "Loading...");

    GameObject& pause = addScreen(engine, canvas, "pauseScreen", "Paused");
    addButton(engine, pause, "resumeGameplay", centred({-270.0f, -120.0f}, kButton), "Resume",
              [&controller] { controller.resumeGameplay(); });
    addOutcomeButtons(engine, pause, controller, true, kDialogButtonsY);
    controller.pauseScreen = pause;

    GameObject& failed = addBand(engine, canvas, "failedScreen", "Level failed");
    controller.failedReason =
        addLabel(engine, failed, "failedReason", centred({0.0f, kBandRowY}, {800.0f, 52.0f}), "");
    addOutcomeButtons(engine, failed, controller, false, kBandButtonsY);
    controller.failedScreen = failed;

    GameObject& complete = addBand(engine, canvas, "completeScreen", "Level complete");
    addRewardRow(engine, complete, controller);
    addButton(engine, complete, "next", centred({-270.0f, kBandButtonsY}, kButton), "Next",
              [&controller] { controller.next(); });
    addOutcomeButtons(engine, complete, controller, true, kBandButtonsY);
    controller.completeScreen = complete;
}

}  // namespace

void buildWorldScene(Engine& engine, const std::shared_ptr<const WorldsContent>& worlds,
                     std::size_t world) {
    GameObject& camera = engine.createObject("playerCamera");
    camera.transform().setPosition({6.0f, 11.0f, 16.0f});
    camera.transform().setEulerAngles({35.0f, 200.0f, 0.0f});
    camera.add<Camera>();
    camera.add<CameraRig>();
    GameObject& sun = engine.createObject("sun");
    sun.transform().setPosition({0.0f, 20.0f, 0.0f});
    auto& light = sun.add<Light>();
    light.range = 100.0f;
    light.colour = worldLook(world).sunlight;
    sun.add<Sky>().look = worldLook(world).sky;

    GameObject& effects = engine.createObject("aud");
    auto& aud = effects.add<AudioSource>();
    aud.playOnAwake = false;

    auto& controller = engine.createObject("gsh").add<GameplayScript_Handler>();
    controller.aud = aud;
    controller.TypeWritter = GameClips::TypewriterKey;
    controller.worldTheme = GameClips::worldMusic(world);
    controller.coinTick = GameClips::CoinTick;
    controller.loadingScreenDisplayTime = 1.5f;
    controller.timeToBeAlotedAfterRewardedVideo = 15.0f;
    controller.Stagetexture = worldLook(world).floors;
    if (world < worlds->worlds.size()) {
        for (std::size_t level = 0; level < worlds->worlds[world].levels.size(); ++level)
            controller.Levels.push_back(makeLevelPrefab(worlds, world, level, controller.mat));
    }
    buildUi(engine, controller);
}
