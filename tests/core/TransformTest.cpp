/*
 * Checks rotation, movement and parenting of transforms on objects made by a real engine with test
 * doubles. The poses are set and read back directly, without running a frame.
 */
#include "tests/doubles/DoublesEngineFixture.h"

namespace {

// Compares each component within 1e-4, since rotations leave small float errors that exact
// equality would reject.
void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

class TransformTest : public DoublesEngineFixture {};

TEST_F(TransformTest, EulerAnglesRoundTripAndTurnTheAxes) {
    Transform& t = object().transform();
    t.setEulerAngles({30.0f, 90.0f, 0.0f});
    expectNear(t.eulerAngles(), {30.0f, 90.0f, 0.0f});
    // A yaw of 90 degrees takes the object's own +Z to world +X and its +X to world -Z.
    t.setEulerAngles({0.0f, 90.0f, 0.0f});
    expectNear(t.forward(), {1.0f, 0.0f, 0.0f});
    expectNear(t.right(), {0.0f, 0.0f, -1.0f});
    // Angles read back in the positive range: -90 comes back as 270.
    t.setEulerAngles({0.0f, -90.0f, 0.0f});
    expectNear(t.eulerAngles(), {0.0f, 270.0f, 0.0f});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
    GameObject& parent = object("parent");
    parent.transform().setPosition({10.0f, 0.0f, 0.0f});
    parent.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& child = object("child");
    child.transform().setPosition({1.0f, 2.0f, 3.0f});

    child.setParent(&parent);
    expectNear(child.transform().position(), {1.0f, 2.0f, 3.0f});
    // The child follows its parent's move of 10 along X, from 1 to 11, and keeps that place when
    // detached below.
    parent.transform().setPosition({20.0f, 0.0f, 0.0f});
    expectNear(child.transform().position(), {11.0f, 2.0f, 3.0f});

    child.setParent(nullptr);
    expectNear(child.transform().position(), {11.0f, 2.0f, 3.0f});
    EXPECT_TRUE(parent.children().empty());
}

TEST_F(TransformTest, TranslateMovesAlongOwnAxes) {
    Transform& t = object().transform();
    t.setEulerAngles({0.0f, 90.0f, 0.0f});
    t.translate({0.0f, 0.0f, 2.0f});
    expectNear(t.position(), {2.0f, 0.0f, 0.0f});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject& parent = object("parent");
    parent.setActive(false);
    GameObject& child = object("child");
    child.setParent(&parent);
    // The child was never switched off itself; its parent's state alone makes it inactive here.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(child.path(), "parent/child");
}
