/*
 * Checks how a line's stored points become world points and how single points are replaced. Local
 * points go through the object's transform, while world-space points are returned as stored.
 */
#include <gmock/gmock.h>

#include "core/LineRenderer.h"
#include "tests/doubles/DoublesEngineFixture.h"

class LineRendererTest : public DoublesEngineFixture {};

TEST_F(LineRendererTest, LocalPointsTurnAndMoveWithTheObject) {
    GameObject& sight = object("sight");
    sight.transform().setPosition({1.0f, 0.0f, 0.0f});
    sight.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    auto& line = sight.add<LineRenderer>();
    line.points = {{0.0f, 1.2f, 0.0f}, {0.0f, 1.2f, 50.0f}};

    const std::vector<glm::vec3> world = line.worldPoints();
    ASSERT_EQ(world.size(), 2u);
    // A turn of 90 degrees about y takes +z to +x, so (0, 1.2, 50) becomes (50, 1.2, 0), and the
    // object's position adds 1 to x.
    EXPECT_NEAR(world[1].x, 51.0f, 1e-4f);
    EXPECT_NEAR(world[1].y, 1.2f, 1e-4f);
    EXPECT_NEAR(world[1].z, 0.0f, 1e-4f);

    line.useWorldSpace = true;
    EXPECT_EQ(line.worldPoints(), line.points);
}

TEST_F(LineRendererTest, PointOutsideTheLineIsLoggedAndIgnored) {
    auto& line = object("sight").add<LineRenderer>();
    line.points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    line.setPosition(1, {0.0f, 0.0f, 5.0f});
    // Two points have indices 0 and 1, so 2 is the first index outside. The line must not grow to
    // fit it.
    line.setPosition(2, {0.0f, 0.0f, 9.0f});
    EXPECT_EQ(line.points[1], glm::vec3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(line.points.size(), 2u);
    EXPECT_THAT(logSink.errors(),
                ::testing::ElementsAre("LineRenderer on sight: no point 2 in a line of 2"));
}
