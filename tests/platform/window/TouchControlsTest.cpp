// The on-screen stick and roll button: where they stand, and which finger moves what.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/ObjectLookup.h"
#include "core/ui/Canvas.h"
#include "core/ui/UiBuilder.h"
#include "platform/window/TouchControls.h"
#include "tests/headless/EngineFixture.h"

namespace {

constexpr glm::vec2 kWindow{1280.0f, 720.0f};
constexpr TouchControls::Pointer kThumb = 3;
constexpr TouchControls::Pointer kOtherThumb = 4;

}  // namespace

// A gameplay screen's move area, 300 x 300 near the bottom-left corner, with a part of its own.
class TouchControlsTest : public EngineFixture {
protected:
    TouchControlsTest() {
        canvas.add<Canvas>();
        // The inner call runs first and returns the move area, which becomes the parent of
        // `knobArt`. `elsewhere` hangs directly on the canvas, as a widget the controls must leave
        // alone.
        addPanel(*engine,
                 addPanel(*engine, canvas, "buttons1",
                          {{0.0f, 0.0f}, {250.0f, 250.0f}, {300.0f, 300.0f}}),
                 "knobArt", {{0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}});
        addPanel(*engine, canvas, "elsewhere", {{1.0f, 1.0f}, {-100.0f, -100.0f}, {50.0f, 50.0f}});
        layOut();
    }

    // The controls learn of a change in the scene from a fresh list, so call this after every
    // setActive. The list is kept so that a test can ask about the same items the controls were
    // given.
    void layOut() {
        items = layOutCanvases(*engine, kWindow);
        controls.layOut(items, kWindow);
    }

    GameObject& canvas = object("canvas");
    std::vector<UiItem> items;
    TouchControls controls;
};

TEST_F(TouchControlsTest, TheStickStandsInTheMoveAreaAndRollInTheOppositeCorner) {
    ASSERT_TRUE(controls.shown());
    const PixelBox stick = controls.stickBox();
    // The area's centre is 250 up from the bottom, while window y runs down from the top: 720 -
    // 250 = 470. The roll button mirrors it across the window, at x = 1280 - 250 = 1030 and the
    // same height.
    EXPECT_EQ(stick.centre(), glm::vec2(250.0f, 720.0f - 250.0f));
    EXPECT_EQ(controls.rollBox().centre(), glm::vec2(1280.0f - 250.0f, 720.0f - 250.0f));
    EXPECT_LE(controls.rollBox().size.x, stick.size.x);
    for (const UiItem& item : items) {
        const std::string& name = item.widget->gameObject().name();
        // Both the move area and its child are replaced, so a part of the area's art is not left
        // behind under the stick.
        EXPECT_EQ(controls.replaces(item), name != "elsewhere") << name;
    }

    findObject(*engine, "buttons1").object->setActive(false);
    layOut();
    EXPECT_FALSE(controls.shown()) << "no move area, no controls";
    // `stick` is a copy taken while the controls were shown, so this presses where the stick used
    // to stand.
    EXPECT_EQ(controls.press(stick.centre(), kThumb), TouchControls::Press::None);
}

TEST_F(TouchControlsTest, TheFingerThatGrabsTheStickMovesItUntilItLetsGo) {
    const glm::vec2 centre = controls.stickBox().centre();
    EXPECT_EQ(controls.stick(), std::nullopt);
    // 30 pixels above the centre is a smaller window y, yet the stick must report a positive y.
    ASSERT_EQ(controls.press(centre + glm::vec2(0.0f, -30.0f), kThumb),
              TouchControls::Press::Stick);
    ASSERT_TRUE(controls.stick());
    EXPECT_GT(controls.stick()->y, 0.0f) << "up the screen is up the stick";
    EXPECT_NEAR(controls.stick()->x, 0.0f, 1e-5f);

    // Far past the stick's edge, the drag keeps its direction but its length is cut to 1.
    controls.drag(centre + glm::vec2(1000.0f, 0.0f), kThumb);
    EXPECT_NEAR(glm::length(*controls.stick()), 1.0f, 1e-5f) << "held at its edge";
    EXPECT_GT(controls.stick()->x, 0.99f);

    // Another finger neither takes the stick over nor moves or lets go of it.
    EXPECT_EQ(controls.press(centre, kOtherThumb), TouchControls::Press::None);
    // Had this drag counted, the stick would now point left and x would be negative.
    controls.drag(centre + glm::vec2(-1000.0f, 0.0f), kOtherThumb);
    controls.release(kOtherThumb);
    EXPECT_GT(controls.stick()->x, 0.99f);

    EXPECT_EQ(controls.press(controls.rollBox().centre(), kOtherThumb), TouchControls::Press::Roll)
        << "while the stick is held";
    controls.release(kThumb);
    EXPECT_EQ(controls.stick(), std::nullopt);
}

TEST_F(TouchControlsTest, AStickHeldWhenTheMoveAreaGoesIsLetGo) {
    ASSERT_EQ(controls.press(controls.stickBox().centre(), TouchControls::kMouse),
              TouchControls::Press::Stick);
    findObject(*engine, "buttons1").object->setActive(false);
    // This layout, made while the area is inactive, is what ends the hold. Without it the controls
    // would never see the area gone.
    layOut();
    findObject(*engine, "buttons1").object->setActive(true);
    layOut();
    EXPECT_EQ(controls.stick(), std::nullopt) << "the old press does not carry over";
    // A different pointer can take the stick at once, which shows that the mouse's earlier hold
    // left no owner behind.
    EXPECT_EQ(controls.press(controls.stickBox().centre(), kThumb), TouchControls::Press::Stick);
}
