// The game in a window on SDL's offscreen driver (Mesa's software GL, no display needed): what
// it draws, and the mouse and keys reaching the same controls the scripts use.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <set>

#include "app/GameApp.h"
#include "core/Animator.h"
#include "core/CaptureLogSink.h"
#include "core/GameObject.h"
#include "core/ObjectLookup.h"
#include "core/Visual.h"
#include "core/ui/Button.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/Canvas.h"
#include "core/ui/TextLabel.h"
#include "core/ui/UiBuilder.h"
#include "level_play/GameplayScript_Handler.h"
#include "platform/render/SceneView.h"
#include "platform/ui/ModalOverlays.h"
#include "platform/ui/UiLayout.h"
#include "tests/support/TempDirectory.h"

namespace {

// The size the tests lay out and project for. It must equal the real window's size, or clicks and
// sampled pixels would miss their targets; the first test checks that a screenshot has it.
constexpr glm::vec2 kWindow{1280.0f, 720.0f};
// Long frames: software GL takes milliseconds a frame, and the game's waits are in seconds.
constexpr double kFrameMs = 50.0;
// Metres above a figure's feet.
constexpr float kChest = 1.2f;

// A screenshot read back from its PNG file.
struct Picture {
    int width = 0;
    int height = 0;
    // Four bytes a pixel, row by row from the top; empty when the file could not be read.
    std::vector<unsigned char> rgba;

    // Drops the fraction and holds the point inside the picture, so x 1280 reads column 1279
    // instead of running into the next row. In a picture 1280 wide, {4, 4} starts at byte (4 *
    // 1280 + 4) * 4 = 20496. The picture must not be empty.
    [[nodiscard]] glm::ivec3 at(glm::vec2 pixel) const {
        const auto x =
            static_cast<std::size_t>(std::clamp(static_cast<int>(pixel.x), 0, width - 1));
        const auto y =
            static_cast<std::size_t>(std::clamp(static_cast<int>(pixel.y), 0, height - 1));
        const unsigned char* p = &rgba[(y * static_cast<std::size_t>(width) + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // A lower bound on the number of colours, taken from every 97th pixel: about 9,500 samples of
    // a 1280 by 720 picture. 1280 is no multiple of 97, so the samples shift along from row to row
    // instead of falling in the same columns. Alpha is ignored.
    [[nodiscard]] std::size_t colours() const {
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i < rgba.size(); i += 4 * 97)
            seen.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        return seen.size();
    }
};

// How far apart two colours are, summed over the channels.
int difference(glm::ivec3 a, glm::ivec3 b) {
    // Ranges from 0 for equal colours to 765 for black against white. {200, 10, 10} and {10, 10,
    // 60} differ by 190 + 0 + 50 = 240.
    const glm::ivec3 d = glm::abs(a - b);
    return d.x + d.y + d.z;
}

}  // namespace

// Starts the game in a window and drives it as a player would, with SDL events queued ahead of a
// frame. Click targets come from the game's own layout and camera, so they follow the objects, and
// pictures are judged by colour differences with a margin rather than by exact values.
class WindowedGameTest : public ::testing::Test {
protected:
    // A scripted run: fixed frames, in a window, as `--script` without `--headless` runs.
    void start(const char* scene) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL reads the driver's name when its video starts, so the variable above has to be set
        // before the game is built.
        Options options;
        options.script = "-";
        options.frameMs = kFrameMs;
        options.dataDir = (directory.path() / "saves").string();
        options.scene = scene;
        app = std::make_unique<GameApp>(options, sink);
        ASSERT_NE(app->window(), nullptr) << "no window on the offscreen driver";
    }

    // USA's second level, started as a player starts it: its Play button, once the objective shows.
    void startPlaying() {
        start("USA");
        // Levels count from 0, so 1 is the second.
        app->prefs().setInt("SelectedLevel", 1);
        seconds(2.0);
        // A tap on the briefing writes the rest of it; the objective opens after it.
        click(boxOf("briefing").centre());
        frames(2);
        click(boxOf("displayTimerScript").centre());
    }

    void frames(int count) { app->runFrames(count); }
    // Rounds up to whole frames, so a wait is never shorter than asked: 2.5 seconds are 50 frames
    // of 50 ms, 0.52 seconds are 11.
    void seconds(double duration) {
        frames(static_cast<int>(std::ceil(duration * 1000.0 / kFrameMs)));
    }

    // Pictures the game as it stands, without running a frame, and reads the file back. Tests
    // count on that: they hide an object, take a picture and show it again while nothing else
    // moves. A name used twice overwrites the earlier file, but a Picture already returned keeps
    // its own pixels.
    Picture shot(const std::string& name) {
        const auto file = directory.path() / (name + ".png");
        EXPECT_EQ(app->screenshot(file), std::nullopt);
        Picture picture;
        int channels = 0;
        // Asks for four channels whatever the file holds, which the size of the copy below depends
        // on. channels receives the file's own count.
        unsigned char* data =
            stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
        if (!data) return picture;
        picture.rgba.assign(data, data + picture.width * picture.height * 4);
        stbi_image_free(data);
        return picture;
    }

    // A left click at `pixel`, seen by the next frame.
    void click(glm::vec2 pixel) {
        // Press and release are both queued before the one frame, which therefore sees a whole
        // click. SDL copies each event, so the local may go out of scope.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(pixel.x);
            event.button.y = static_cast<int>(pixel.y);
            SDL_PushEvent(&event);
        }
        frames(1);
    }

    // A finger touching, moving on or leaving the screen at `pixel`, seen by the next frame.
    void finger(Uint32 type, SDL_FingerID id, glm::vec2 pixel) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, unlike mouse positions: pixel 640
        // of 1280 is 0.5.
        event.tfinger.x = pixel.x / kWindow.x;
        event.tfinger.y = pixel.y / kWindow.y;
        SDL_PushEvent(&event);
        frames(1);
    }

    // Sends one edge: the key counts as held over later frames until a second call with down
    // false.
    void key(SDL_Scancode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = code;
        SDL_PushEvent(&event);
        frames(1);
    }

    // Takes a name or a path such as settingsDialoug/panel; a path settles which of several
    // objects of one name is meant.
    GameObject& object(const std::string& name) {
        GameObject* found = findObject(app->engine(), name).object;
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Where the widget of the object `name` is drawn.
    PixelBox boxOf(const std::string& name) {
        // Lays the canvases out afresh, so the box fits what shows now. Whole paths are compared
        // because names repeat, as with the lock on the level buttons.
        for (const UiItem& item : layOutCanvases(app->engine(), kWindow)) {
            if (item.widget->gameObject().path() == object(name).path()) return item.box;
        }
        ADD_FAILURE() << name << " is not on screen";
        return {};
    }

    std::string label(const std::string& name) { return object(name).get<TextLabel>()->text; }

    // The main menu once its consent dialog is answered and its loading picture is gone.
    void startMenu() {
        start("MainMenu");
        frames(2);
        ASSERT_NE(app->dialogs().top(), nullptr);
        click(layOutDialog(*app->dialogs().top(), kWindow).buttons[0].centre());
        seconds(2.5);
    }

    // A click on the widget of the object `name`, which must be on screen.
    void clickOn(const std::string& name) { click(boxOf(name).centre()); }

    // Where the one active child figure of `parent` is drawn, `height` metres above its feet.
    glm::vec2 figureIn(const std::string& parent, float height = kChest) {
        // Takes the first child that has a Visual and is active together with its parents, so
        // under a hidden parent no figure is found. The point is raised along y and then projected
        // through the current camera, so the pixel is out of date once the camera moves.
        for (const GameObject* child : object(parent).children()) {
            if (child->activeInHierarchy() && child->get<Visual>()) {
                return SceneView::of(app->engine(), kWindow.x / kWindow.y)
                    .toPixel(child->transform().position() + glm::vec3(0, height, 0), kWindow);
            }
        }
        ADD_FAILURE() << "no figure shows in " << parent;
        return {};
    }

    TempDirectory directory;
    CaptureLogSink sink;
    std::unique_ptr<GameApp> app;
};

TEST_F(WindowedGameTest, AdsTestScreenTakesClicksOnItsDialogButtonsAndAds) {
    start("AdsTest");
    frames(2);
    ASSERT_NE(app->dialogs().top(), nullptr) << "the consent dialog opens at launch";
    const Picture consent = shot("consent");
    ASSERT_EQ(consent.width, 1280);
    ASSERT_EQ(consent.height, 720);
    EXPECT_GT(consent.colours(), 20u);
    const DialogLayout dialog = layOutDialog(*app->dialogs().top(), kWindow);
    // Sixty pixels left of the centre is the button's face beside its caption; the window's corner
    // gives the background.
    EXPECT_GT(difference(consent.at(dialog.buttons[0].centre() - glm::vec2(60.0f, 0.0f)),
                         consent.at({4.0f, 4.0f})),
              100)
        << "the Ok button stands out";

    click(dialog.buttons[0].centre());
    EXPECT_EQ(app->dialogs().top(), nullptr) << "Ok was pressed";
    click(boxOf("recordLogs").centre());
    EXPECT_EQ(label("text"), "Recorded Logs: 1");
    seconds(1.5);  // the networks start and load their ads

    const Picture screen = shot("ads-test");
    const PixelBox rewarded = boxOf("showRewardedVideoAd");
    EXPECT_GT(difference(screen.at(rewarded.min + glm::vec2(8.0f)), screen.at({4.0f, 4.0f})), 100);

    // A rewarded video closed early pays nothing; one watched to its end pays.
    click(rewarded.centre());
    frames(2);
    ASSERT_NE(app->ads().shownAd(), nullptr);
    const Picture ad = shot("ad");
    EXPECT_GT(difference(ad.at(rewarded.centre()), screen.at(rewarded.centre())), 60)
        << "the ad covers the screen";
    click(layOutAd(kWindow).close.centre());
    frames(2);
    EXPECT_EQ(app->ads().shownAd(), nullptr);
    EXPECT_EQ(label("demoReward"), "Rewarded = 0");
    // Time for the next video to load after the first was closed.
    seconds(1.5);
    click(rewarded.centre());
    seconds(2.5);
    EXPECT_EQ(label("demoReward"), "Rewarded = 50");
}

TEST_F(WindowedGameTest, GameplayShowsThePlayerWhereItStandsAndTakesKeysAndClicks) {
    startPlaying();
    seconds(0.5);
    ASSERT_TRUE(GameplayScript_Handler::gsh(app->engine())->gameObject().activeInHierarchy());

    const Picture play = shot("play");
    EXPECT_GT(play.colours(), 50u);
    GameObject* player = nullptr;
    for (const auto& candidate : app->engine().objects()) {
        if (candidate->compareTag("Player") && candidate->activeInHierarchy())
            player = candidate.get();
    }
    ASSERT_NE(player, nullptr);
    const glm::vec2 chest =
        SceneView::of(app->engine(), kWindow.x / kWindow.y)
            .toPixel(player->transform().position() + glm::vec3(0, 1.2f, 0), kWindow);
    // With no frame run between the two pictures, the hidden figure is the one thing that differs,
    // so a change at its chest proves that it is drawn there.
    player->setActive(false);
    const Picture empty = shot("no-player");
    player->setActive(true);
    EXPECT_GT(difference(play.at(chest), empty.at(chest)), 60) << "the figure stands at its object";

    const glm::vec3 start = player->transform().position();
    // Seen from where the camera stood: it follows the player, who stays in the middle.
    const SceneView before = SceneView::of(app->engine(), kWindow.x / kWindow.y);
    // Projects through the camera saved above. With the current camera the player would stay near
    // the middle and show no movement.
    const auto onScreen = [&](glm::vec3 at) { return before.toPixel(at, kWindow); };
    const glm::vec2 startPixel = onScreen(start);
    key(SDL_SCANCODE_D, true);
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f);
    seconds(0.3);
    EXPECT_GT(glm::distance(player->transform().position(), start), 0.3f) << "D runs the player";
    EXPECT_GT(onScreen(player->transform().position()).x, startPixel.x + 10.0f)
        << "to the right of the screen, whichever way the camera looks";
    // D and Up together would give a vector of length 1.414 if the axes were simply added; it has
    // to come out as 1.
    key(SDL_SCANCODE_UP, true);
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f) << "diagonals are no faster";
    key(SDL_SCANCODE_D, false);
    key(SDL_SCANCODE_UP, false);
    EXPECT_EQ(app->input().move(), glm::vec2(0.0f));

    key(SDL_SCANCODE_ESCAPE, true);
    key(SDL_SCANCODE_ESCAPE, false);
    ASSERT_TRUE(object("pauseScreen").activeInHierarchy()) << "Escape is the back key";
    const Picture pause = shot("pause");
    const PixelBox resume = boxOf("resumeGameplay");
    EXPECT_GT(
        difference(pause.at(resume.min + glm::vec2(8.0f)), play.at(resume.min + glm::vec2(8.0f))),
        60);
    click(resume.centre());
    EXPECT_FALSE(object("pauseScreen").activeInHierarchy());

    // Ends the level directly instead of playing it through; the 2.2 seconds cover the delay
    // before the screen opens.
    GameplayScript_Handler::gsh(app->engine())->levelFail_CompleteStatusEvent(true);
    seconds(2.2);
    ASSERT_TRUE(object("completeScreen").activeInHierarchy());
    const Picture complete = shot("complete");
    const PixelBox next = boxOf("next");
    const PixelBox panel = boxOf("completeScreen");
    EXPECT_GT(difference(complete.at(next.min + glm::vec2(8.0f)),
                         complete.at(panel.min + glm::vec2(30.0f, 120.0f))),
              100)
        << "the Next button stands out on its screen";
}

TEST_F(WindowedGameTest, MenuAndStoreShowTheirButtonsAndTheCharacterOnSale) {
    startMenu();
    const Picture menu = shot("menu");
    const PixelBox play = boxOf("showSelectionScene");
    EXPECT_GT(difference(menu.at(play.min + glm::vec2(8.0f)), menu.at({20.0f, 360.0f})), 100);

    // The cheapest quality level draws the scene at half the size, stretched to the window.
    app->engine().quality().setLevel(0);
    click(play.centre());
    ASSERT_TRUE(object("selectionScene").activeInHierarchy());
    const Picture store = shot("store");
    EXPECT_EQ(store.width, 1280);
    const glm::vec2 chest = figureIn("selectionScene");
    // The second point lies beside the figure at the same height, so equal colours would mean that
    // nobody stands there.
    EXPECT_GT(difference(store.at(chest), store.at(chest - glm::vec2(150.0f, 0.0f))), 60)
        << "the character for sale stands in the store";
}

// Only the scene is drawn smaller at the cheap levels: a screen's button and its text stay as
// sharp as at full size.
TEST_F(WindowedGameTest, ScreensAreDrawnAtTheWindowsSizeWhateverSizeTheSceneIs) {
    startMenu();
    const PixelBox play = boxOf("showSelectionScene");
    // Counts the button's pixels that changed, leaving out a 3 pixel rim where the scene behind
    // may mix into the edge. A difference of up to 12 out of 765 is let pass.
    const auto differing = [&](const Picture& a, const Picture& b) {
        int count = 0;
        for (float y = play.min.y + 3.0f; y < play.min.y + play.size.y - 3.0f; ++y) {
            for (float x = play.min.x + 3.0f; x < play.min.x + play.size.x - 3.0f; ++x) {
                if (difference(a.at({x, y}), b.at({x, y})) > 12) ++count;
            }
        }
        return count;
    };
    // Level 4 draws the scene at full size and is the reference for levels 0 and 2. No frame runs
    // in between, so the button itself has no reason to change.
    app->engine().quality().setLevel(4);
    const Picture full = shot("full size");
    for (const int quality : {0, 2}) {
        app->engine().quality().setLevel(quality);
        EXPECT_EQ(differing(shot("smaller scene"), full), 0) << "quality " << quality;
    }
}

TEST_F(WindowedGameTest, TheSunCastsShadowsOnTheGroundAtTheQualityLevelsThatHaveThem) {
    startPlaying();
    // A box held in the air beside the player, where the camera looks: its shadow falls on open
    // ground along the sun's rays, well apart from the box itself on screen.
    const glm::vec3 held = object("Player").transform().position() + glm::vec3(-2.0f, 4.0f, 0.0f);
    GameObject& box = app->engine().createObject("floating box");
    box.transform().setPosition(held);
    box.add<Visual>(VisualShape::Box, glm::vec3(0.8f), std::make_shared<Material>());
    // Points towards the sun and has to match the direction the scene is lit from, or the shadow
    // is looked for in the wrong place.
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.35f));
    // Follows the ray down until it meets the ground at y 0. For a box 4 m up that is 4 * 0.45 =
    // 1.8 m along x and 4 * 0.35 = 1.4 m along z from the point below it; the normalising cancels
    // out.
    const glm::vec3 shadow = held - sun * (held.y / sun.y);
    frames(1);
    const SceneView view = SceneView::of(app->engine(), kWindow.x / kWindow.y);
    const glm::vec2 shadowPixel = view.toPixel(shadow, kWindow);
    // Nearer than this, the box could cover its own shadow and change the pixel itself.
    ASSERT_GT(glm::distance(shadowPixel, view.toPixel(held, kWindow)), 60.0f);

    // How much darker the ground gets when the box is there: the sum of the channels without it
    // minus the sum with it, both at the shadow's pixel. A positive result means shadow.
    const auto darkening = [&](int quality) {
        app->engine().quality().setLevel(quality);
        box.setActive(true);
        const glm::ivec3 shaded = shot("with box").at(shadowPixel);
        box.setActive(false);
        const glm::ivec3 open = shot("without box").at(shadowPixel);
        return (open.x + open.y + open.z) - (shaded.x + shaded.y + shaded.z);
    };
    for (const int quality : {4, 6}) EXPECT_GT(darkening(quality), 60) << "quality " << quality;
    EXPECT_LT(std::abs(darkening(0)), 12) << "the cheapest level draws no shadows";
}

TEST_F(WindowedGameTest, ACameraCanvasIsCoveredByWhatStandsBeforeItsPlaneAndPressedThroughIt) {
    startMenu();
    const glm::vec2 chest = figureIn("Presidents");
    // A button of the menu's canvas right where the figure beside the menu stands, 6 m away.
    int presses = 0;
    // Canvas positions count up from the bottom and pixels down from the top, hence kWindow.y -
    // chest.y: a chest at pixel row 400 gives 320.
    Button& button = addButton(app->engine(), object("myCanvas"), "behindTheFigure",
                               {{0.0f, 0.0f}, {chest.x, kWindow.y - chest.y}, {200.0f, 90.0f}}, "",
                               [&presses] { ++presses; });
    Canvas& canvas = *object("myCanvas").get<Canvas>();
    // Still on the button but clear of the figure, so it shows the button's own colour in each of
    // the cases.
    const glm::vec2 besideFigure{boxOf("behindTheFigure").min.x + 10.0f, chest.y};

    const struct {
        const char* what;
        CanvasRenderMode mode;
        // Distance from the camera to the canvas. The figure stands at about 6 m, so 10 puts the
        // button behind it and 3 in front. An overlay is drawn on top regardless: its 10 still
        // covers the figure.
        float planeDistance;
        bool figureShows;
    } cases[] = {
        {"camera canvas behind the figure", CanvasRenderMode::Camera, 10.0f, true},
        {"camera canvas before the figure", CanvasRenderMode::Camera, 3.0f, false},
        {"camera canvas at the far end", CanvasRenderMode::Camera, 1000.0f, true},
        {"overlay canvas", CanvasRenderMode::Overlay, 10.0f, false},
    };
    // Straight onto the window, multisampled, and at half the size: the canvas lands on each
    // picture where it belongs.
    for (const int quality : {4, 6, 0}) {
        app->engine().quality().setLevel(quality);
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string(test.what) + " at quality " + std::to_string(quality));
            canvas.renderMode = test.mode;
            canvas.planeDistance = test.planeDistance;
            // Both pictures are taken anew for each case, since the quality level changes the
            // scene's own pixels.
            button.gameObject().setActive(false);
            const Picture bare = shot("bare");
            button.gameObject().setActive(true);
            const Picture covered = shot("covered");
            if (test.figureShows) {
                EXPECT_LT(difference(covered.at(chest), bare.at(chest)), 30);
            } else {
                // The pixel must have changed, and it must have changed to the button's colour.
                EXPECT_GT(difference(covered.at(chest), bare.at(chest)), 60);
                EXPECT_LT(difference(covered.at(chest), covered.at(besideFigure)), 30);
            }
            EXPECT_GT(difference(covered.at(besideFigure), bare.at(besideFigure)), 60)
                << "the button shows beside the figure";
            const int before = presses;
            // Where the figure is drawn on top, the press still has to go through to the button,
            // and count once.
            click(chest);
            EXPECT_EQ(presses, before + 1) << "the figure does not take the press";
        }
    }
}

// Red, green and blue summed: how bright a colour is.
int brightness(glm::ivec3 colour) { return colour.x + colour.y + colour.z; }

TEST_F(WindowedGameTest, TheLoadingPictureAndTheSettingsDialogHideTheMenuUnderThem) {
    start("MainMenu");
    frames(2);
    ASSERT_NE(app->dialogs().top(), nullptr);
    click(layOutDialog(*app->dialogs().top(), kWindow).buttons[0].centre());
    ASSERT_TRUE(object("loadingImage").activeInHierarchy());
    const Picture loading = shot("loading");
    seconds(2.5);
    const Picture menu = shot("menu");
    const PixelBox play = boxOf("showSelectionScene");
    const glm::vec2 playCorner = play.min + glm::vec2(8.0f);
    // Both points lie on the same row, so shading from top to bottom does not count as a
    // difference.
    EXPECT_LT(difference(loading.at(playCorner), loading.at({20.0f, playCorner.y})), 30)
        << "no button shows through the loading picture";

    const glm::vec2 head = figureIn("Presidents", 1.75f);
    clickOn("settingButton");
    const Picture settings = shot("settings");
    const PixelBox panel = boxOf("settingsDialoug/panel");
    // The panel's own colour on a given row, 30 pixels in from its left edge. The checks compare
    // points of equal height, which keeps vertical shading out of them.
    const auto panelAt = [&](float y) { return settings.at({panel.min.x + 30.0f, y}); };
    EXPECT_GT(difference(settings.at(playCorner), menu.at(playCorner)), 60);
    EXPECT_LT(difference(settings.at(playCorner), panelAt(playCorner.y)), 30)
        << "the menu's Play button does not peek out behind the dialog";
    EXPECT_LT(difference(settings.at(head), panelAt(head.y)), 30) << "the dialog hides the figure";
    const glm::vec2 outside{20.0f, 360.0f};
    // Guards the next check: a point on the panel would say nothing about the menu around it.
    ASSERT_FALSE(panel.contains(outside));
    EXPECT_LT(brightness(settings.at(outside)), brightness(menu.at(outside)) - 60)
        << "the menu darkens around the dialog";
}

// Where a toggle's switch sits: at the right end of its button.
glm::vec2 switchOf(const PixelBox& button) {
    // On a button of 200 by 60 this is {170, 30} from its top-left corner.
    return button.min + glm::vec2(button.size.x * 0.85f, button.size.y * 0.5f);
}
// A point of a button clear of its caption and its switch.
glm::vec2 leftEndOf(const PixelBox& button) {
    // On a button of 200 by 60 this is {16, 30} from its top-left corner.
    return button.min + glm::vec2(button.size.x * 0.08f, button.size.y * 0.5f);
}

TEST_F(WindowedGameTest, SettingsTogglesShowASwitchThatIsOnForTheChosenOnes) {
    startMenu();
    clickOn("settingButton");
    ASSERT_TRUE(object("settingsDialoug").activeInHierarchy());
    const Picture before = shot("settings");
    const auto switchPixel = [&](const Picture& picture, const char* toggle) {
        return picture.at(switchOf(boxOf(toggle)));
    };
    // Samples an ordinary button at the place where a toggle has its switch, as the measure for
    // having none.
    const glm::ivec3 plain = switchPixel(before, "settingBack");
    // Medium is the level chosen at the start, so it gives the look of on, and Low below gives
    // that of off. Later checks compare with these two.
    const glm::ivec3 on = switchPixel(before, "QualityMeduim");
    const glm::ivec3 off = switchPixel(before, "QualityLow");
    for (const char* toggle : {"SoundToggle", "QualityLow", "QualityMeduim", "QualityHigh"}) {
        SCOPED_TRACE(toggle);
        EXPECT_GT(difference(switchPixel(before, toggle), plain), 60) << "a switch, not a button";
        EXPECT_GT(difference(switchPixel(before, toggle), before.at(leftEndOf(boxOf(toggle)))), 60)
            << "the switch stands out on its button";
    }
    EXPECT_GT(difference(on, off), 60);
    EXPECT_LT(difference(switchPixel(before, "SoundToggle"), on), 30) << "the sound starts on";
    EXPECT_LT(difference(switchPixel(before, "QualityHigh"), off), 30);
    EXPECT_GT(difference(before.at(leftEndOf(boxOf("QualityLow"))),
                         before.at(leftEndOf(boxOf("QualityMeduim")))),
              60)
        << "a button that is off is dimmed";

    // Low takes over from Medium, since one quality is chosen at a time, while the sound toggle
    // changes on its own.
    clickOn("QualityLow");
    clickOn("SoundToggle");
    const Picture after = shot("settings-low");
    EXPECT_LT(difference(switchPixel(after, "QualityLow"), on), 30);
    EXPECT_LT(difference(switchPixel(after, "QualityMeduim"), off), 30);
    EXPECT_LT(difference(switchPixel(after, "SoundToggle"), off), 30);

    // A picture without art of its own is a plain tile: no switch on it.
    object("QualityHigh").get<ButtonImage>()->swap("ui/no-such-picture");
    const Picture unknown = shot("settings-unknown");
    const PixelBox high = boxOf("QualityHigh");
    // Without a switch both points are bare face and match. The check against off then rules out
    // that an off switch is still drawn.
    EXPECT_LT(difference(unknown.at(switchOf(high)), unknown.at(leftEndOf(high))), 30);
    EXPECT_GT(difference(unknown.at(switchOf(high)), off), 60);
}

TEST_F(WindowedGameTest, ALockedLevelShowsAPadlockOverItsDimmedButton) {
    startMenu();
    clickOn("showSelectionScene");
    clickOn("selectedPlayer");
    clickOn("ShowWorldSelection(0)");
    // The description types itself out, a letter a frame at most; then OK shows.
    for (int frame = 0; frame < 2000 && !object("OkButton").activeSelf(); ++frame) frames(1);
    // The wait above gives up after 2000 frames. If the button has not shown by then, boxOf
    // reports it here instead of the test hanging.
    clickOn("OkButton");
    frames(2);
    // An ad may come up on the way and would cover the levels; when there is none, nothing has to
    // be ended.
    if (app->ads().shownAd()) static_cast<void>(app->ads().finishShownAd(AdOutcome::Skipped));
    frames(2);
    ASSERT_TRUE(object("levelSelection").activeInHierarchy());
    ASSERT_FALSE(object("selectLevel(0)/lock").activeSelf()) << "the first level is open";
    ASSERT_TRUE(object("selectLevel(1)/lock").activeSelf());

    const Picture levels = shot("levels");
    const PixelBox open = boxOf("selectLevel(0)");
    const PixelBox locked = boxOf("selectLevel(1)");
    // part is a fraction of the box: {0.84, 0.16} on a button of 200 by 100 is {168, 16}.
    const auto at = [&levels](const PixelBox& box, glm::vec2 part) {
        return levels.at(box.min + box.size * part);
    };
    // The padlock's badge on the top-right corner, and the button's face beside its number.
    for (const glm::vec2 part : {glm::vec2(0.84f, 0.16f), glm::vec2(0.15f, 0.75f)}) {
        // Badge and face are both compared, so neither a missing padlock nor an undimmed button
        // passes.
        EXPECT_GT(difference(at(open, part), at(locked, part)), 60) << part.x << ", " << part.y;
    }
    EXPECT_GT(difference(at(locked, {0.84f, 0.16f}), at(locked, {0.15f, 0.75f})), 60)
        << "the padlock stands out on the button";
    EXPECT_LT(difference(at(locked, {0.15f, 0.75f}), at(boxOf("selectLevel(5)"), {0.15f, 0.75f})),
              30)
        << "every locked level looks the same";
}

TEST_F(WindowedGameTest, OneFingerHoldsTheStickWhileAnotherRolls) {
    startPlaying();
    seconds(0.5);
    const PixelBox stick = boxOf("buttons1");
    // The roll control mirrors the stick: a stick centred at x 150 puts it at 1280 - 150 = 1130,
    // at the same height.
    const glm::vec2 roll{kWindow.x - stick.centre().x, stick.centre().y};
    const glm::vec3 start = object("Player").transform().position();

    finger(SDL_FINGERDOWN, 7, stick.centre());
    // A full stick height up is well past its edge, so the length has to be held at 1.
    finger(SDL_FINGERMOTION, 7, stick.centre() + glm::vec2(0.0f, -stick.size.y));
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f) << "pushed to its edge";
    // Finger 8 has not gone down on the stick, so its movement there must not take over from
    // finger 7.
    finger(SDL_FINGERMOTION, 8, stick.centre());
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f) << "only its own finger moves it";

    finger(SDL_FINGERDOWN, 8, roll);
    finger(SDL_FINGERUP, 8, roll);
    // The touch and the release ran one frame each, and the roll has to be playing after them.
    EXPECT_EQ(object("Player").get<Animator>()->currentState(), "Roll");
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f) << "the stick is still held";
    seconds(0.5);
    EXPECT_GT(glm::distance(object("Player").transform().position(), start), 0.5f);

    finger(SDL_FINGERUP, 7, stick.centre());
    EXPECT_EQ(app->input().move(), glm::vec2(0.0f)) << "let go, the stick springs back";
}
