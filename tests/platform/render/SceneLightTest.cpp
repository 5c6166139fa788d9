// The light a frame is drawn in, gathered from the draw list, and where the sun lays shadows.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/SceneLight.h"

namespace {

// Every lamp stands at the same point, so the tests tell them apart by range and colour.
DrawLight lamp(float range, glm::vec3 colour = glm::vec3(1.0f)) {
    return {{1.0f, 2.0f, 3.0f}, range, colour};
}

}  // namespace

TEST(SceneLightTest, TheSunIsTheLightThatReachesAcrossTheLevel) {
    DrawList list;
    EXPECT_EQ(SceneLight::of(list).sun, glm::vec3(0.85f)) << "a scene without one gets daylight";

    list.lights = {lamp(8.0f), lamp(400.0f, {1.0f, 0.5f, 0.0f})};
    const SceneLight light = SceneLight::of(list);
    // The light's own colour is scaled by 0.85, the level of plain daylight: 0.5 becomes 0.425.
    EXPECT_EQ(light.sun, glm::vec3(0.85f, 0.425f, 0.0f));
    ASSERT_EQ(light.places.size(), 1u) << "the sun is not a point light too";
    // The fourth component carries the lamp's range.
    EXPECT_EQ(light.places[0], glm::vec4(1.0f, 2.0f, 3.0f, 8.0f));
}

TEST(SceneLightTest, AtMostFourPointLightsAndNoneThatGiveNoLight) {
    DrawList list;
    // Six lamps: the black one takes up no place, so red, green, blue and yellow are kept and the
    // sixth is left over.
    list.lights = {lamp(5.0f, glm::vec3(0.0f)),    lamp(5.0f, {1.0f, 0.0f, 0.0f}),
                   lamp(5.0f, {0.0f, 1.0f, 0.0f}), lamp(5.0f, {0.0f, 0.0f, 1.0f}),
                   lamp(5.0f, {1.0f, 1.0f, 0.0f}), lamp(5.0f, {0.0f, 1.0f, 1.0f})};
    const SceneLight light = SceneLight::of(list);
    ASSERT_EQ(light.places.size(), 4u);
    ASSERT_EQ(light.colours.size(), 4u);
    EXPECT_EQ(light.colours.front(), glm::vec3(1.0f, 0.0f, 0.0f)) << "the dark one is skipped";
    EXPECT_EQ(light.colours.back(), glm::vec3(1.0f, 1.0f, 0.0f)) << "the first four that shine";
}

TEST(SceneLightTest, ShadowsLieOnTheGroundAlongTheSunsRays) {
    const glm::mat4 flatten = flattenOntoGround();
    // The last point already lies at the shadow's height, so its ray has no length and the checks
    // have to hold at zero.
    for (const glm::vec3 point : {glm::vec3(0.0f, 4.0f, 0.0f), glm::vec3(-3.0f, 1.5f, 7.0f),
                                  glm::vec3(2.0f, 0.02f, -1.0f)}) {
        const glm::vec3 shadow = glm::vec3(flatten * glm::vec4(point, 1.0f));
        EXPECT_NEAR(shadow.y, 0.02f, 1e-5f) << "just above the ground";
        const glm::vec3 ray = point - shadow;
        // The cross product is zero for parallel vectors but also for opposite ones, hence the dot
        // product check that follows.
        EXPECT_NEAR(glm::length(glm::cross(ray, sunDirection())), 0.0f, 1e-4f)
            << "straight towards the sun from the shadow";
        EXPECT_GE(glm::dot(ray, sunDirection()), -1e-5f) << "not behind the ground";
    }
}

TEST(SceneViewTest, TheStickMovesOnTheGroundAsItMovesOnTheScreen) {
    const glm::vec2 window{1280.0f, 720.0f};
    // Looking down at the ground from behind, from the side and from the far end.
    for (const float yaw : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(yaw);
        DrawCamera camera;
        // The right-hand rotation acts first: the camera tilts 35 degrees down and is then turned
        // about the vertical, so the tilt is the same for every yaw.
        camera.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)) *
                          glm::angleAxis(glm::radians(35.0f), glm::vec3(1.0f, 0.0f, 0.0f));
        const SceneView view = SceneView::of(camera, window.x / window.y);
        ASSERT_TRUE(view.fromCamera);
        // Where the camera looks on the ground is the middle of the window.
        const float reach = -camera.position.y / view.forward.y;
        // The forward ray meets y = 0 where position.y + forward.y * reach is 0; for a camera
        // above the ground looking down, reach is positive.
        const glm::vec3 looked = camera.position + view.forward * reach;
        const glm::vec2 middle = view.toPixel(looked, window);
        EXPECT_NEAR(middle.x, 640.0f, 0.5f);
        EXPECT_NEAR(middle.y, 360.0f, 0.5f);

        const auto pixelAfter = [&](glm::vec2 stick) {
            const glm::vec2 ground = view.groundDirection(stick);
            // The ground direction is a pair of world x and z, so its second component goes into
            // z.
            return view.toPixel(looked + glm::vec3(ground.x, 0.0f, ground.y), window);
        };
        EXPECT_GT(pixelAfter({1.0f, 0.0f}).x, middle.x + 20.0f) << "right runs to the right";
        EXPECT_NEAR(pixelAfter({1.0f, 0.0f}).y, middle.y, 1.0f);
        // Pixel rows count downwards, so moving up the screen makes y smaller.
        EXPECT_LT(pixelAfter({0.0f, 1.0f}).y, middle.y - 20.0f) << "up runs up the screen";
        EXPECT_NEAR(pixelAfter({0.0f, 1.0f}).x, middle.x, 0.5f);
    }
    EXPECT_FALSE(SceneView::of(std::nullopt, 1.0f).fromCamera);
}
