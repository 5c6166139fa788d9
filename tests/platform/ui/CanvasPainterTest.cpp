// What the painter puts on the screen for a small canvas, drawn by Mesa's software GL in an
// offscreen window: each widget's colours where the layout puts it, in order, and nothing else.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/ui/Button.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/Canvas.h"
#include "core/ui/UiBuilder.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/UiPainter.h"
#include "platform/window/GameWindow.h"
#include "tests/headless/EngineFixture.h"

namespace {

constexpr glm::vec2 kWindow{320.0f, 180.0f};
// What the window is cleared to: the scene, as far as the canvas knows.
constexpr glm::ivec3 kScene{200, 30, 30};

int brightness(glm::ivec3 colour) { return colour.x + colour.y + colour.z; }

}  // namespace

// On a canvas of the window's own size, so its units are pixels (from the bottom-left): a button
// 30 to 130 across and 60 to 120 up, a panel over its right end, and a button that draws nothing.
class CanvasPainterTest : public EngineFixture {
protected:
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    CanvasPainterTest() {
        canvas.add<Canvas>().referenceSize = kWindow;
        play = &addButton(*engine, canvas, "play", {{0.0f, 0.0f}, {80.0f, 90.0f}, {100.0f, 60.0f}},
                          "", [] {});
        addPanel(*engine, canvas, "cover", {{0.0f, 0.0f}, {130.0f, 90.0f}, {40.0f, 40.0f}});
        hidden = &addButton(*engine, canvas, "hidden",
                            {{0.0f, 0.0f}, {240.0f, 140.0f}, {60.0f, 30.0f}}, "", [] {});
        hidden->drawn = false;
    }

    void SetUp() override {
        window = std::make_unique<GameWindow>(
            GameWindow::Settings{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)}, log);
        ASSERT_TRUE(window->isOpen()) << "no window on the offscreen driver";
        painter = std::make_unique<UiPainter>(log);
    }

    void paint(const Button* hovered = nullptr) {
        glClearColor(kScene.x / 255.0f, kScene.y / 255.0f, kScene.z / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        painter->begin(kWindow, window->pixelSize());
        paintCanvases(*painter, layOutCanvases(*engine, kWindow), kWindow, hovered);
        painter->end();
        painter->endFrame();
    }

    // The colour at `x`, `y` canvas units from the bottom-left corner.
    [[nodiscard]] static glm::ivec3 at(int x, int y) {
        unsigned char pixel[4] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return {pixel[0], pixel[1], pixel[2]};
    }

    GameObject& canvas = object("canvas");
    Button* play = nullptr;
    Button* hidden = nullptr;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<UiPainter> painter;
};

TEST_F(CanvasPainterTest, EachWidgetShowsWhereItIsLaidOutAndTheLaterOnTop) {
    paint();
    const glm::ivec3 button = at(60, 90);
    EXPECT_GT(button.x, 200) << "the button is orange";
    EXPECT_LT(button.z, 100);
    EXPECT_GT(button.y, button.z + 40);
    const glm::ivec3 cover = at(130, 90);
    EXPECT_GT(cover.z, cover.x) << "the panel is dark blue, over the button";
    EXPECT_LT(brightness(cover), 200);
    for (const glm::ivec2 empty :
         {glm::ivec2(20, 90), glm::ivec2(60, 130), glm::ivec2(300, 10), glm::ivec2(240, 140)})
        EXPECT_EQ(at(empty.x, empty.y), kScene) << empty.x << ", " << empty.y;
    EXPECT_GT(painter->drawCalls(), 0);
}

TEST_F(CanvasPainterTest, TheButtonUnderThePointerLightsUp) {
    paint();
    const glm::ivec3 plain = at(60, 90);
    const glm::ivec3 cover = at(130, 90);
    paint(play);
    EXPECT_GT(brightness(at(60, 90)), brightness(plain) + 30);
    EXPECT_EQ(at(130, 90), cover) << "the panel over it stays as it was";
}

TEST_F(CanvasPainterTest, APanelAsLargeAsTheWindowOnlyTintsTheSceneBehindIt) {
    addPanel(*engine, canvas, "screen", {{0.5f, 0.5f}, {0.0f, 0.0f}, kWindow});
    paint();
    const glm::ivec3 low = at(300, 10);
    EXPECT_NE(low, kScene) << "tinted";
    EXPECT_GT(low.x, low.z + 60) << "the red scene still shows through";
    EXPECT_LT(brightness(at(300, 170)), brightness(low)) << "darker towards the top";
}
