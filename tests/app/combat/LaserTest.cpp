// The laser sight on the real physics world: its ray stops at what stands in the way.

#include <gmock/gmock.h>

#include "combat/laser.h"
#include "core/BoxCollider.h"
#include "core/LineRenderer.h"
#include "tests/headless/EngineFixture.h"

using ::testing::Each;
using ::testing::Eq;

class LaserTest : public EngineFixture {
protected:
    LaserTest() {
        Engine::BuildScope scope(*engine);
        GameObject& sight = object("laser");
        line = &sight.add<LineRenderer>();
        // The far end starts at z = 7, well short of the 50 that a clear ray gives, so the tests
        // can tell an end that was left alone from one that was stretched.
        line->points = {{0, 0, 0}, {0, 1.2f, 7.0f}};
        sight.add<laser>();
    }

    GameObject& blocker(const std::string& tag) {
        GameObject& box = object("blocker");
        box.setTag(tag);
        // The cube is 2 units deep around z = 10, so its near face is at z = 9, inside the ray's
        // 50 units.
        box.transform().setPosition({0.0f, 0.0f, 10.0f});
        box.add<BoxCollider>(glm::vec3(2.0f));
        return box;
    }

    LineRenderer* line = nullptr;
};

TEST_F(LaserTest, AClearRayStretchesTheLineToItsFullLength) {
    frames(1);
    EXPECT_EQ(line->points[0], glm::vec3(0.0f, 1.2f, 0.0f));
    EXPECT_EQ(line->points[1], glm::vec3(0.0f, 1.2f, 50.0f));
}

TEST_F(LaserTest, SomethingInTheRayLeavesTheFarEndAndThePlayerIsLogged) {
    blocker("box");
    frames(1);
    EXPECT_EQ(line->points[1], glm::vec3(0.0f, 1.2f, 7.0f)) << "the configured end stays";
    EXPECT_TRUE(logSink.lines().empty());

    // The blocker was created last, so it is at the back of the list. It has to go before the next
    // one is placed on the same spot.
    engine->destroy(*engine->objects().back());
    frames(2);  // gone at the end of the first
    EXPECT_EQ(line->points[1], glm::vec3(0.0f, 1.2f, 50.0f));
    blocker("Player");
    // Three frames give three log lines, one per frame with the player in the ray. The end stays
    // at the 50 of the clear frames before, not the 7 it began with.
    frames(3);
    EXPECT_EQ(line->points[1], glm::vec3(0.0f, 1.2f, 50.0f));
    std::vector<std::string> lines;
    for (const auto& entry : logSink.lines()) lines.push_back(entry.text);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines, Each(Eq("kdfjdkfjdk")));
}

TEST_F(LaserTest, AnInactiveSightCastsNothing) {
    blocker("Player");
    engine->objects().front()->setActive(false);
    frames(3);
    EXPECT_TRUE(logSink.lines().empty());
}
