#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/AutoplayPilot.h"
#include "app/AutoplayPlanner.h"
#include "app/NavigationGrid.h"

namespace {

// An open arena 30 m by 20 m; the gun at x = 12 fires along negative x at the target at the
// origin; the player's character runs at 5 m/s, as the shipped content has it.
LevelView openField(glm::vec2 player, float earliestFire = 5.0f) {
    LevelView view;
    view.inLevel = true;
    view.phase = LevelPhase::Play;
    view.timeLeft = 30.0f;
    view.player = player;
    view.target = glm::vec2(0.0f);
    view.targetRadius = 0.4f;
    view.gun =
        LevelView::Gun{{12.0f, 1.2f, 0.0f}, {-1.0f, 0.0f, 0.0f}, earliestFire, earliestFire + 2.0f};
    view.runner = {.radius = 0.4f,
                   .runSpeed = 5.0f,
                   .acceleration = 30.0f,
                   .dashSpeed = 4.2f,
                   .dashDelay = 0.1f,
                   .dashSeconds = 1.0f,
                   .stamina = 100.0f,
                   .rollCost = 40.0f,
                   .rolling = false,
                   .grounded = true};
    view.arena = LevelView::Footprint{{0.0f, 0.0f}, {15.0f, 10.0f}};
    return view;
}

LevelView::Obstacle wall(glm::vec2 middle, glm::vec2 half, bool stopsBullets = true) {
    return {{middle, half}, true, stopsBullets};
}

// Whether every leg of the route from `from` keeps a body clear of what the view holds.
bool routeClear(const LevelView& view, glm::vec2 from, const std::vector<glm::vec2>& route) {
    const NavigationGrid grid(view, view.runner.radius);
    for (glm::vec2 corner : route) {
        if (!grid.clearLine(from, corner)) return false;
        from = corner;
    }
    return true;
}

}  // namespace

TEST(AutoplayPlannerTest, OnOpenGroundTheWayThatDecidesSoonestInTimeIsTakenWalking) {
    struct Case {
        const char* name;
        glm::vec2 player;
        float earliestFire;
        AutoplayPlan::Way way;
    };
    const Case cases[] = {
        // Touching the target ends the level at once; standing in the line waits for the shot.
        {"beside the target", {-1.5f, 1.5f}, 5.0f, AutoplayPlan::Way::Reach},
        {"far from the target, in time", {8.0f, 2.0f}, 5.0f, AutoplayPlan::Way::Reach},
        // Two metres off the line, eight from the target, with a second to go.
        {"beside the line", {8.0f, 2.0f}, 1.0f, AutoplayPlan::Way::StandInLine},
    };
    for (const Case& c : cases) {
        const AutoplayPlan plan = planLevel(openField(c.player, c.earliestFire));
        EXPECT_EQ(plan.way, c.way) << c.name;
        EXPECT_TRUE(plan.inTime()) << c.name;
        EXPECT_FALSE(plan.roll) << c.name;
        if (c.way == AutoplayPlan::Way::StandInLine) {
            EXPECT_NEAR(plan.goal.y, 0.0f, 0.01f) << c.name;
            EXPECT_NEAR(plan.goal.x, 8.0f, 0.3f) << c.name;
            EXPECT_NEAR(plan.arrival, 2.0f / 5.0f, 0.2f) << c.name;
        }
    }
}

TEST(AutoplayPlannerTest, TheRouteGoesRoundAWallAndTheLineEndsAtWhatStopsBullets) {
    // The shot comes too soon to reach the target, even rolling: no stamina.
    LevelView view = openField({10.0f, 6.0f}, 2.0f);
    view.runner.stamina = 0.0f;
    // A wall across the way to the line, and a bullet-proof block on the line at x = 4: only the
    // stretch from the muzzle to it can be stood on.
    view.obstacles = {wall({10.5f, 3.0f}, {2.5f, 0.3f}), wall({4.0f, 0.0f}, {0.3f, 0.3f})};
    const AutoplayPlan plan = planLevel(view);
    ASSERT_EQ(plan.way, AutoplayPlan::Way::StandInLine);
    EXPECT_GT(plan.goal.x, 4.3f + 0.4f);
    EXPECT_GE(plan.route.size(), 2u) << "a corner at the wall's end";
    EXPECT_TRUE(routeClear(view, *view.player, plan.route));
    EXPECT_GT(plan.arrival, glm::length(plan.goal - *view.player) / 5.0f);
}

TEST(AutoplayPlannerTest, ALateRunRollsAndANearBoxIsPushedIntoTheLine) {
    // Twelve metres from the line with 2 s to go: only rolling makes it.
    AutoplayPlan late = planLevel(openField({6.0f, 9.0f}, 2.1f));
    EXPECT_TRUE(late.roll);
    EXPECT_TRUE(late.inTime());

    // A box just off the line between the character and it: pushing it is quicker than going
    // round it.
    LevelView boxed = openField({6.0f, 2.6f}, 0.9f);
    boxed.boxes = {{{6.0f, 1.3f}, {0.5f, 0.5f}}};
    const AutoplayPlan push = planLevel(boxed);
    ASSERT_EQ(push.way, AutoplayPlan::Way::PushBox);
    EXPECT_NEAR(push.boxGoal.y, 0.0f, 0.01f);
    const AutoplayControls controls = steer(boxed, push);
    EXPECT_NEAR(controls.stick.y, -1.0f, 0.05f) << "pushes straight toward the line";

    // Once a box stands on the line, there is nothing more to do.
    boxed.boxes = {{{6.0f, 0.1f}, {0.5f, 0.5f}}};
    EXPECT_EQ(planLevel(boxed).way, AutoplayPlan::Way::Covered);
}

TEST(AutoplayPlannerTest, AFiredBulletDecidesWhatIsStillInTime) {
    LevelView view = openField({8.0f, 2.0f});
    view.bullet = LevelView::Bullet{{11.0f, 1.2f, 0.0f}, {-20.0f, 0.0f, 0.0f}};
    // 3 m at 20 m/s leaves 0.15 s: the spot at x = 8 is out of reach, so is the target; the plan
    // is the best late one.
    const AutoplayPlan plan = planLevel(view);
    EXPECT_FALSE(plan.inTime());
    view.bullet->position.x = -5.0f;  // a bullet past everything: nothing is in time any more
    EXPECT_FALSE(planLevel(view).inTime());
}

TEST(AutoplayPlannerTest, ThePilotBrakesOntoItsSpotAndRollsOnlyFacingALongClearLeg) {
    LevelView view = openField({8.0f, 6.0f});
    AutoplayPlan plan;
    plan.way = AutoplayPlan::Way::StandInLine;
    plan.goal = {8.0f, 0.0f};
    plan.route = {plan.goal};
    plan.roll = true;
    view.playerFacing = {1.0f, 0.0f};
    AutoplayControls far = steer(view, plan);
    EXPECT_NEAR(far.stick.y, -1.0f, 0.01f);
    EXPECT_FALSE(far.roll) << "not facing the way";
    view.playerFacing = {0.0f, -1.0f};
    EXPECT_FALSE(steer(view, plan).roll) << "6 m leave no room to stop after a 9 m dash";
    view.player = glm::vec2(8.0f, 12.0f);
    view.arena->halfExtents.y = 15.0f;
    EXPECT_TRUE(steer(view, plan).roll);
    view.player = glm::vec2(8.0f, 0.2f);
    const AutoplayControls near = steer(view, plan);
    EXPECT_LT(glm::length(near.stick), 1.0f) << "slows down to stop on the spot";
    view.player = plan.goal;
    EXPECT_EQ(steer(view, plan).stick, glm::vec2(0.0f));
}

TEST(AutoplayPlannerTest, ASpotWalledInIsNotReached) {
    LevelView view = openField({-10.0f, 0.0f});
    view.obstacles = {wall({0.0f, 2.0f}, {2.0f, 0.3f}), wall({0.0f, -2.0f}, {2.0f, 0.3f}),
                      wall({2.0f, 0.0f}, {0.3f, 2.0f}), wall({-2.0f, 0.0f}, {0.3f, 2.0f})};
    NavigationGrid grid(view, view.runner.radius + NavigationGrid::kMargin);
    grid.spreadFrom(*view.player);
    EXPECT_FALSE(grid.distanceTo({0.0f, 0.0f}));
    EXPECT_TRUE(grid.routeTo({0.0f, 0.0f}).empty());
    EXPECT_NEAR(*grid.distanceTo({-10.0f, 5.0f}), 5.0f, 0.5f);
}
