// Where a native dialog and a shown ad put their parts, in windows of every shape the game opens.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/ui/ModalOverlays.h"

namespace {

// The sizes run from 640 x 360 to 2560 x 1440 and differ in shape too: 1024 x 768 is 4:3, and 1280
// x 590 is wider than 16:9.
constexpr glm::vec2 kWindows[] = {
    {1280.0f, 720.0f}, {1280.0f, 590.0f}, {1024.0f, 768.0f}, {640.0f, 360.0f}, {2560.0f, 1440.0f}};

// Shared edges count as inside. The 0.01 pixel slack on every side absorbs float rounding, so a
// right edge computed as 1280.005 still fits a 1280 wide screen.
bool inside(const PixelBox& inner, const PixelBox& outer) {
    return inner.min.x >= outer.min.x - 0.01f && inner.min.y >= outer.min.y - 0.01f &&
           inner.min.x + inner.size.x <= outer.min.x + outer.size.x + 0.01f &&
           inner.min.y + inner.size.y <= outer.min.y + outer.size.y + 0.01f;
}

std::string shown(const PixelBox& box) {
    std::ostringstream text;
    text << "(" << box.min.x << ", " << box.min.y << ") " << box.size.x << " x " << box.size.y;
    return text.str();
}

}  // namespace

TEST(ModalOverlaysTest, ADialogsButtonsSitSideBySideOnItsPanelAndEachTakesItsOwnPresses) {
    for (const glm::vec2 window : kWindows) {
        for (const int count : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message()
                         << count << " buttons in " << window.x << " x " << window.y);
            Dialog dialog{"Title", "Message", {}, {}};
            // The labels are single letters, A up to D for four buttons.
            for (int i = 0; i < count; ++i)
                dialog.buttons.push_back({std::string(1, static_cast<char>('A' + i)), {}});
            const DialogLayout layout = layOutDialog(dialog, window);

            const PixelBox screen{{0.0f, 0.0f}, window};
            EXPECT_TRUE(inside(layout.panel, screen)) << shown(layout.panel);
            EXPECT_TRUE(inside(layout.title, layout.panel));
            EXPECT_TRUE(inside(layout.message, layout.panel));
            // This has to stop the test on a mismatch, because the loop below indexes the buttons
            // up to `count`.
            ASSERT_EQ(layout.buttons.size(), static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                const PixelBox& button = layout.buttons[static_cast<std::size_t>(i)];
                EXPECT_TRUE(inside(button, layout.panel)) << i << ": " << shown(button);
                // Y grows downwards here, so the message's bottom edge is its min.y plus its
                // height, and a button below it starts at that value or more.
                EXPECT_GE(button.min.y, layout.message.min.y + layout.message.size.y)
                    << "below the message";
                EXPECT_EQ(layout.buttonAt(button.centre()), i);
                if (i > 0) {
                    const PixelBox& left = layout.buttons[static_cast<std::size_t>(i - 1)];
                    // Strictly greater: buttons that merely touch would fail, so a press between
                    // two of them cannot belong to both.
                    EXPECT_GT(button.min.x, left.min.x + left.size.x) << "in order, apart";
                }
            }
            // Two pixels in from the panel's corner is on the panel but on no button, which gives
            // -1 and not the nearest index.
            EXPECT_EQ(layout.buttonAt(layout.panel.min + glm::vec2(2.0f)), -1);
            EXPECT_EQ(layout.buttonAt({0.0f, 0.0f}), -1);
        }
    }
}

TEST(ModalOverlaysTest, AShownAdCoversTheWindowWithItsCloseButtonInTheTopRightCorner) {
    for (const glm::vec2 window : kWindows) {
        SCOPED_TRACE(testing::Message() << window.x << " x " << window.y);
        const AdLayout layout = layOutAd(window);
        EXPECT_EQ(layout.screen.min, glm::vec2(0.0f));
        EXPECT_EQ(layout.screen.size, window);
        for (const PixelBox& part :
             {layout.caption, layout.network, layout.description, layout.progress, layout.close})
            EXPECT_TRUE(inside(part, layout.screen)) << shown(part);
        // The centre must lie in the last fifth across and the first fifth down: in 1280 x 720,
        // right of 1024 and above 144.
        EXPECT_GT(layout.close.centre().x, window.x * 0.8f);
        EXPECT_LT(layout.close.centre().y, window.y * 0.2f);
        // The minimum is in pixels and does not shrink with the window, so it holds at 640 x 360
        // as well.
        EXPECT_GE(layout.close.size.x, 30.0f) << "big enough for a finger";
        // The close button stays clear of what the ad says.
        for (const PixelBox& text : {layout.network, layout.description, layout.caption})
            EXPECT_FALSE(text.contains(layout.close.centre()));
    }
}
