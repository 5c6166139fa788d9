#include <gtest/gtest.h>

#include "core/ui/Canvas.h"
#include "core/ui/TextLabel.h"
#include "core/ui/UiBuilder.h"
#include "platform/ui/UiLayout.h"
#include "tests/headless/EngineFixture.h"

// A canvas laid out for 1280 x 720 with a button near its bottom-left corner, a caption on it,
// and a panel that covers the right half of the button.
class UiLayoutTest : public EngineFixture {
protected:
    UiLayoutTest() {
        canvas.add<Canvas>();
        button =
            &addButton(*engine, canvas, "play", {{0.0f, 0.0f}, {200.0f, 100.0f}, {200.0f, 80.0f}},
                       "Play", [this] { ++presses; });
        cover =
            &addPanel(*engine, canvas, "cover", {{0.0f, 0.0f}, {250.0f, 100.0f}, {100.0f, 80.0f}});
    }

    GameObject& canvas = object("canvas");
    Button* button = nullptr;
    GameObject* cover = nullptr;
    int presses = 0;
};

TEST_F(UiLayoutTest, WidgetsScaleWithTheWindowFromTheirAnchors) {
    for (const glm::vec2 window : {glm::vec2(1280.0f, 720.0f), glm::vec2(2560.0f, 1440.0f)}) {
        const float scale = window.x / 1280.0f;
        const std::vector<UiItem> items = layOutCanvases(*engine, window);
        ASSERT_EQ(items.size(), 3u);  // button, caption, panel: in hierarchy order
        EXPECT_EQ(items[0].widget, button);
        // Centre 200 right of and 100 up from the bottom-left corner, 200 x 80.
        EXPECT_EQ(items[0].box.min, glm::vec2(100.0f, 720.0f - 140.0f) * scale);
        EXPECT_EQ(items[0].box.size, glm::vec2(200.0f, 80.0f) * scale);
        EXPECT_EQ(items[1].box.min, items[0].box.min) << "the caption fills its button";
    }
}

TEST_F(UiLayoutTest, APressReachesWhatIsDrawnOnTop) {
    const std::vector<UiItem> items = layOutCanvases(*engine, {1280.0f, 720.0f});
    // Left half of the button: its caption is on top, and the caption is part of the button.
    EXPECT_EQ(buttonAt(items, {120.0f, 620.0f}), button);
    // Right half: the panel drawn after the button catches the press.
    EXPECT_EQ(buttonAt(items, {280.0f, 620.0f}), nullptr);
    EXPECT_EQ(buttonAt(items, {640.0f, 100.0f}), nullptr) << "nothing there";

    cover->setActive(false);
    EXPECT_EQ(buttonAt(layOutCanvases(*engine, {1280.0f, 720.0f}), {280.0f, 620.0f}), button);
    button->gameObject().setActive(false);
    EXPECT_EQ(buttonAt(layOutCanvases(*engine, {1280.0f, 720.0f}), {120.0f, 620.0f}), nullptr)
        << "an inactive button is neither drawn nor pressed";
}

TEST_F(UiLayoutTest, CameraCanvasesComeFirstAndOverlaysStillTakeThePressesOverThem) {
    // A camera canvas made after the overlay one, with a button under the overlay's button.
    GameObject& world = object("world");
    world.add<Canvas>().renderMode = CanvasRenderMode::Camera;
    Button& behind = addButton(*engine, world, "behind",
                               {{0.0f, 0.0f}, {200.0f, 100.0f}, {200.0f, 80.0f}}, "Far", [] {});
    const std::vector<UiItem> items = layOutCanvases(*engine, {1280.0f, 720.0f});
    const CanvasLayers layers = splitByRenderMode(items);
    ASSERT_EQ(layers.camera.size(), 2u);  // the button and its caption
    EXPECT_EQ(layers.camera[0].widget, &behind);
    ASSERT_EQ(layers.overlay.size(), 3u);
    EXPECT_EQ(layers.overlay[0].widget, button);
    EXPECT_EQ(buttonAt(items, {120.0f, 620.0f}), button);

    button->gameObject().setActive(false);
    EXPECT_EQ(buttonAt(layOutCanvases(*engine, {1280.0f, 720.0f}), {120.0f, 620.0f}), &behind);
}
