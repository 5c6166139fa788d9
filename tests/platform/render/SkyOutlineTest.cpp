// Where the sky is drawn: the part of the screen whose view rays point above the horizon.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "platform/render/SkyOutline.h"

namespace {

// The camera 2 m up, tilted `down` degrees below the horizon (negative: up), 60° tall view.
std::vector<glm::vec2> outlineLooking(float down) {
    DrawCamera camera;
    camera.position = {0.0f, 2.0f, 0.0f};
    camera.rotation = glm::angleAxis(glm::radians(down), glm::vec3(1.0f, 0.0f, 0.0f));
    return skyOutline(SceneView::of(camera, 16.0f / 9.0f));
}

float lowest(const std::vector<glm::vec2>& outline) {
    return std::ranges::min(outline, {}, &glm::vec2::y).y;
}

}  // namespace

TEST(SkyOutlineTest, TheSkyCoversWhatLiesAboveTheHorizon) {
    // Level: the horizon runs across the middle; the sky is the upper half.
    const std::vector<glm::vec2> level = outlineLooking(0.0f);
    ASSERT_EQ(level.size(), 4u);
    EXPECT_NEAR(lowest(level), 0.0f, 1e-4f);
    // Tilted down by half the view's height less a little: a thin band along the top.
    const std::vector<glm::vec2> down = outlineLooking(28.0f);
    ASSERT_EQ(down.size(), 4u);
    EXPECT_GT(lowest(down), 0.8f);
    // Looking up past half the view: all of the screen. Looking down past it: none.
    EXPECT_EQ(outlineLooking(-40.0f).size(), 4u);
    EXPECT_FLOAT_EQ(lowest(outlineLooking(-40.0f)), -1.0f);
    EXPECT_TRUE(outlineLooking(40.0f).empty());
}

TEST(SkyOutlineTest, ATiltedHorizonCutsACornerOff) {
    DrawCamera camera;
    camera.position = {0.0f, 2.0f, 0.0f};
    // Rolled and tilted down: the horizon crosses the screen slanted, near a top corner.
    camera.rotation = glm::angleAxis(glm::radians(25.0f), glm::vec3(0.0f, 0.0f, 1.0f)) *
                      glm::angleAxis(glm::radians(26.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    const std::vector<glm::vec2> outline = skyOutline(SceneView::of(camera, 16.0f / 9.0f));
    EXPECT_EQ(outline.size(), 3u);
}
