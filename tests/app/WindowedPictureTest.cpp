// How the scene and the screens over it are drawn at each quality level: sizes, shadows, and
// canvases that stand in the scene.

#include "tests/app/WindowedGameTest.h"

// Only the scene is drawn smaller at the cheap levels: a screen's button and its text stay as
// sharp as at full size.
TEST_F(WindowedGameTest, ScreensAreDrawnAtTheWindowsSizeWhateverSizeTheSceneIs) {
    startMenu();
    const PixelBox play = boxOf("showSelectionScene");
    const auto differing = [&](const Screenshot& a, const Screenshot& b) {
        int count = 0;
        for (float y = play.min.y + 3.0f; y < play.min.y + play.size.y - 3.0f; ++y) {
            for (float x = play.min.x + 3.0f; x < play.min.x + play.size.x - 3.0f; ++x) {
                if (difference(a.at({x, y}), b.at({x, y})) > 12) ++count;
            }
        }
        return count;
    };
    // The lowest level is the next one up drawn at half the size.
    app->engine().quality().setLevel(1);
    const Screenshot full = shot("full size");
    app->engine().quality().setLevel(0);
    EXPECT_EQ(differing(shot("smaller scene"), full), 0);
}

TEST_F(WindowedGameTest, TheSunCastsShadowsOnTheGroundAtTheQualityLevelsThatHaveThem) {
    startPlaying();
    // A box held in the air beside the player, where the camera looks: its shadow falls on open
    // ground along the sun's rays, well apart from the box itself on screen.
    const glm::vec3 held = object("Player").transform().position() + glm::vec3(-2.0f, 4.0f, 0.0f);
    GameObject& box = app->engine().createObject("floating box");
    box.transform().setPosition(held);
    box.add<Visual>(VisualShape::Box, glm::vec3(0.8f), std::make_shared<Material>());
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.35f));
    const glm::vec3 shadow = held - sun * (held.y / sun.y);
    frames(1);
    const SceneView view = SceneView::of(app->engine(), kWindow.x / kWindow.y);
    const glm::vec2 shadowPixel = view.toPixel(shadow, kWindow);
    ASSERT_GT(glm::distance(shadowPixel, view.toPixel(held, kWindow)), 60.0f);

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
    Button& button = addButton(app->engine(), object("myCanvas"), "behindTheFigure",
                               {{0.0f, 0.0f}, {chest.x, kWindow.y - chest.y}, {200.0f, 90.0f}}, "",
                               [&presses] { ++presses; });
    Canvas& canvas = *object("myCanvas").get<Canvas>();
    const glm::vec2 besideFigure{boxOf("behindTheFigure").min.x + 10.0f, chest.y};

    const struct {
        const char* what;
        CanvasRenderMode mode;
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
            button.gameObject().setActive(false);
            const Screenshot bare = shot("bare");
            button.gameObject().setActive(true);
            const Screenshot covered = shot("covered");
            if (test.figureShows) {
                EXPECT_LT(difference(covered.at(chest), bare.at(chest)), 30);
            } else {
                EXPECT_GT(difference(covered.at(chest), bare.at(chest)), 60);
                EXPECT_LT(difference(covered.at(chest), covered.at(besideFigure)), 30);
            }
            EXPECT_GT(difference(covered.at(besideFigure), bare.at(besideFigure)), 60)
                << "the button shows beside the figure";
            const int before = presses;
            click(chest);
            EXPECT_EQ(presses, before + 1) << "the figure does not take the press";
        }
    }
}
