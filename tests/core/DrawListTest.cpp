// The frame's draw list, taken headless: what is drawn, in which order, and with which bones.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "core/Animator.h"
#include "core/Camera.h"
#include "core/DrawList.h"
#include "core/Light.h"
#include "core/LineRenderer.h"
#include "core/Visual.h"
#include "tests/doubles/DoublesEngineFixture.h"

namespace {}  // namespace

// Each test sets up objects, runs a frame or refreshes the list by hand, and then reads the list
// the engine holds.
class DrawListTest : public DoublesEngineFixture {
protected:
    // Makes an object with one visual of unit size in red. Tests give each shape its own x, which
    // later serves to recognise it in the list, as a drawn shape is looked up by position and not
    // by name.
    GameObject& shape(const std::string& name, VisualShape kind, std::optional<Texture> texture,
                      glm::vec3 at) {
        GameObject& made = object(name);
        made.transform().setPosition(at);
        made.add<Visual>(kind, glm::vec3(1.0f), paint(Colour::red(), texture));
        return made;
    }

    const DrawList& list() { return engine->drawList(); }
};

TEST_F(DrawListTest, ShapesComeGroupedByTextureAndKindAndOnlyWhatIsActiveIsDrawn) {
    const Texture bricks{TexturePattern::Bricks};
    const Texture stripes{TexturePattern::Stripes};
    shape("sphere", VisualShape::Sphere, std::nullopt, {1, 0, 0});
    shape("ground", VisualShape::Box, bricks, {2, 0, 0});
    shape("box", VisualShape::Box, std::nullopt, {3, 0, 0});
    shape("hidden", VisualShape::Box, std::nullopt, {4, 0, 0}).setActive(false);
    shape("second sphere", VisualShape::Sphere, std::nullopt, {5, 0, 0});
    shape("striped ball", VisualShape::Sphere, stripes, {6, 0, 0});
    shape("bricked ball", VisualShape::Sphere, bricks, {7, 0, 0});
    shape("striped box", VisualShape::Box, stripes, {8, 0, 0});
    frames(1);

    // Eight shapes were made and the inactive one is left out.
    ASSERT_EQ(list().shapes.size(), 7u);
    // Untextured first, boxes before spheres, each kind in creation order; then each texture's
    // (stripes before bricks, as their patterns go), by kind again.
    const std::vector<float> order{3, 1, 5, 8, 6, 2, 7};
    // Column 3 of a glm matrix holds the translation, so its x is the one given above. Untextured:
    // box 3, then spheres 1 and 5. Stripes: box 8, then ball 6. Bricks: box 2, then ball 7.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(list().shapes[i].world[3].x, order[i]) << i;
    EXPECT_EQ(list().shapes.back().texture, bricks);
    EXPECT_EQ(list().shapes.front().colour, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(list().camera) << "no camera in the scene";
}

// The list is taken from the objects that hold something to draw, kept in creation order
// whenever their visual came, and left by a destroyed one.
TEST_F(DrawListTest, ObjectsDrawnLaterStillComeInCreationOrderAndDestroyedOnesGo) {
    GameObject& first = object("first");
    GameObject& gone = shape("gone", VisualShape::Box, std::nullopt, {2, 0, 0});
    shape("third", VisualShape::Box, std::nullopt, {3, 0, 0});
    first.transform().setPosition({1, 0, 0});
    // The oldest object gets its visual last, yet must still come out ahead of "third": the order
    // follows the objects, not the moment a visual was added.
    first.add<Visual>(VisualShape::Box, glm::vec3(1.0f), paint(Colour::red()));
    engine->destroy(gone);
    frames(2);
    ASSERT_EQ(list().shapes.size(), 2u);
    EXPECT_EQ(list().shapes[0].world[3].x, 1.0f);
    EXPECT_EQ(list().shapes[1].world[3].x, 3.0f);
}

TEST_F(DrawListTest, TheShownCameraIsTheActiveOneOfHighestDepthWhereItStands) {
    const struct {
        const char* name;
        int depth;
        bool active;
        float x;
    } cameras[] = {{"main", 0, true, 1}, {"dead", 1, true, 2}, {"off", 5, false, 3}};
    for (const auto& made : cameras) {
        GameObject& camera = object(made.name);
        camera.transform().setPosition({made.x, 2, 0});
        camera.add<Camera>().depth = made.depth;
        camera.setActive(made.active);
    }
    frames(1);
    ASSERT_TRUE(list().camera);
    // "off" has the greatest depth, 5, but is inactive, so depth 1 wins over depth 0 and the
    // camera is the one at x = 2.
    EXPECT_EQ(list().camera->position, glm::vec3(2, 2, 0));
}

TEST_F(DrawListTest, LinesAndLightsAreListedInWorldSpace) {
    GameObject& sight = object("sight");
    sight.transform().setPosition({0, 1, 0});
    auto& line = sight.add<LineRenderer>();
    line.points = {{0, 0, 0}, {0, 0, 5}, {2, 0, 5}};
    auto& light = object("flash").add<Light>();
    light.intensity = 2.0f;
    light.range = 3.0f;
    frames(1);
    // Three points make two segments. The second runs from (0, 0, 5) to (2, 0, 5) in the object's
    // own space, and the object's height of 1 lifts both ends to y = 1.
    ASSERT_EQ(list().lines.size(), 2u);
    EXPECT_EQ(list().lines[1].from, glm::vec3(0, 1, 5));
    EXPECT_EQ(list().lines[1].to, glm::vec3(2, 1, 5));
    ASSERT_EQ(list().lights.size(), 1u);
    // The intensity is already multiplied into the colour: 2 times the default white gives 2 in
    // each channel.
    EXPECT_EQ(list().lights[0].colour, glm::vec3(2.0f));
    EXPECT_EQ(list().lights[0].range, 3.0f);
}

// The engine keeps a list of the objects with something to draw; it must follow every change.
TEST_F(DrawListTest, WhatIsDrawnFollowsComponentsAddedRemovedSwitchedOffAndDestroyed) {
    // Refreshes the list without running a frame, so a light added or an object switched off must
    // show at once. Destroyed things still need a frame before they are gone. Each light's range
    // serves as its label.
    const auto ranges = [&] {
        engine->refreshDrawList();
        std::vector<float> seen;
        for (const DrawLight& light : list().lights) seen.push_back(light.range);
        return seen;
    };
    const auto light = [](GameObject& on, float range) -> Light& {
        Light& added = on.add<Light>();
        added.range = range;
        return added;
    };
    GameObject& first = object("first");
    GameObject& second = object("second");
    // The second object is lit before the first, to show that the order of adding does not matter
    // between objects. Within one object it does: 1 comes before 3.
    light(second, 2.0f);
    Light& firstLamp = light(first, 1.0f);
    light(first, 3.0f);
    EXPECT_EQ(ranges(), (std::vector<float>{1, 3, 2})) << "objects in creation order";

    engine->destroy(firstLamp);
    frames(1);
    EXPECT_EQ(ranges(), (std::vector<float>{3, 2})) << "its other light keeps it drawn";

    second.setActive(false);
    EXPECT_EQ(ranges(), (std::vector<float>{3}));
    second.setActive(true);
    EXPECT_EQ(ranges(), (std::vector<float>{3, 2}));

    engine->destroy(first);
    frames(1);
    EXPECT_EQ(ranges(), (std::vector<float>{2}));
    GameObject& third = object("third");
    Light& thirdLamp = light(third, 4.0f);
    EXPECT_EQ(ranges(), (std::vector<float>{2, 4}));
    // Takes away the only light of an object that itself lives on, so the object has to leave the
    // engine's list and be able to enter it again.
    engine->destroy(thirdLamp);
    frames(1);
    light(third, 5.0f);
    EXPECT_EQ(ranges(), (std::vector<float>{2, 5}))
        << "dropped with its last light, back with a new one";
}

TEST_F(DrawListTest, AFigureIsASkinnedMeshWhoseBonesFollowItsAnimationState) {
    GameObject& figure = object("figure");
    figure.add<Visual>(VisualShape::Figure, glm::vec3(0.8f, 1.8f, 0.8f), paint(Colour::red()));
    auto& animator = figure.add<Animator>(std::vector<std::string>{"Idle", "dance"});
    frames(1);
    ASSERT_EQ(list().figures.size(), 1u);
    const DrawFigure& drawn = list().figures[0];
    EXPECT_EQ(drawn.object, "figure");
    ASSERT_TRUE(drawn.mesh);
    EXPECT_GT(drawn.mesh->triangles(), 1000u);
    EXPECT_EQ(drawn.paints[static_cast<std::size_t>(Paint::Shirt)], glm::vec4(1, 0, 0, 1))
        << "a figure with no character of its own is dressed in its material";
    // Copied by value, since the list is taken anew on later frames and a reference into it would
    // not keep the idle pose.
    const glm::mat4 idleArm = drawn.bones[index(Bone::UpperArmRight)];

    animator.play("dance");
    // Gives the dance time to move the arm before its pose is read.
    frames(30);
    const glm::mat4 dancingArm = list().figures[0].bones[index(Bone::UpperArmRight)];
    // The dance throws the arms over the head: the hand's rest place is carried far up.
    const glm::vec3 hand{0.215f, 0.9f, 0.0f};
    // The 1 makes the hand a point, so the bone's translation counts as well as its rotation. The
    // dance must lift it over 0.6 higher than idling does.
    EXPECT_GT((dancingArm * glm::vec4(hand, 1)).y, (idleArm * glm::vec4(hand, 1)).y + 0.6f);
}

// A figure small on the screen is marked so, by its distance and the camera's field of view;
// the rest stay whole.
TEST_F(DrawListTest, AFigureFarFromTheCameraLooksSmallANearOneDoesNot) {
    GameObject& camera = object("camera");
    auto& lens = camera.add<Camera>();
    GameObject& figure = object("figure");
    figure.add<Visual>(VisualShape::Figure, glm::vec3(0.8f, 1.8f, 0.8f), paint(Colour::red()));
    // At 60 degrees a figure is still whole at 8 m and small at 12 m. At 20 degrees the same 12 m
    // looks about 3.3 times larger, tan 30 over tan 10, much like 3.7 m at 60 degrees, so it stays
    // whole.
    const struct {
        float distance;
        float fieldOfView;
        bool small;
    } cases[] = {{2, 60, false}, {8, 60, false}, {12, 60, true}, {40, 60, true}, {12, 20, false}};
    // One figure is moved through all the cases, so the mark must be worked out afresh: the last
    // case has to clear what the 40 m one set.
    for (const auto& c : cases) {
        lens.fieldOfView = c.fieldOfView;
        figure.transform().setPosition({0, 0, c.distance});
        frames(1);
        ASSERT_EQ(list().figures.size(), 1u);
        EXPECT_EQ(list().figures[0].small, c.small) << c.distance << " m, " << c.fieldOfView;
    }
}
