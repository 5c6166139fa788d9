// The player character's controller on the real physics: running, turning, walls, pushing a box,
// the roll's acceptance rule and the dash window.

#include <cmath>
#include <functional>

#include "combat/RunnerController.h"
#include "core/Animator.h"
#include "core/BoxCollider.h"
#include "core/CapsuleCollider.h"
#include "core/Rigidbody.h"
#include "core/Time.h"
#include "tests/headless/EngineFixture.h"
#include "tests/shipped/ShippedCharacters.h"

class RunnerControllerTest : public EngineFixture {
protected:
    // Lays a ground whose top is at y = 0 and equips the player on it. The runner member is
    // initialised before this body runs, so it can be used here.
    RunnerControllerTest() {
        GameObject& ground = object("ground");
        ground.setTag("ground");
        ground.transform().setPosition({0.0f, -0.5f, 0.0f});
        ground.add<BoxCollider>(glm::vec3(60.0f, 1.0f, 60.0f));
        runner.transform().setPosition({0.0f, 0.0f, 0.0f});
        runner.setTag("Player");
        // Half of the 1.9 height is 0.95, so this centre puts the bottom of the capsule at the
        // object's own position, its feet.
        runner.add<CapsuleCollider>(0.4f, 1.9f, glm::vec3(0.0f, 0.95f, 0.0f));
        equipPlayer(runner, testCombatTuning(), {"runner", Colour::white()});
        // A few frames let the body settle on the ground. Tests start from a grounded runner, and
        // a roll is refused without that.
        frames(5);
    }

    // A static wall or a loose box of `size` standing on the ground at (x, z).
    GameObject& block(const char* name, float x, float z, glm::vec3 size, float mass = 0.0f) {
        GameObject& made = object(name);
        made.transform().setPosition({x, size.y / 2, z});
        made.add<BoxCollider>(size);
        // With no mass given there is no Rigidbody, which leaves the block static.
        if (mass > 0.0f) made.add<Rigidbody>().setMass(mass);
        return made;
    }
    void runFor(double seconds) {
        // Rounds to the nearest whole frame, so short runs that are added up stay close to the
        // times the tests name.
        frames(std::llround(seconds * 1e9 / static_cast<double>(kFrameNanos)));
    }
    void rollNow() {
        input.pressRoll();
        // The frame lets the controller take in the press, so rollNow itself moves the clock on by
        // one frame.
        frames(1);
    }

    GameObject& runner = object("Player");
    RunnerController& controller() { return *runner.get<RunnerController>(); }
    glm::vec3 at() { return runner.transform().position(); }
};

TEST_F(RunnerControllerTest, RunsUpToItsSpeedFacingTheWayItRuns) {
    EXPECT_TRUE(controller().grounded);
    EXPECT_EQ(RunnerController::instance(*engine).get(), &controller());
    input.setMove({1.0f, 0.0f});
    runFor(1.0);
    EXPECT_NEAR(runner.get<Rigidbody>()->velocity().x, 5.0f, 0.1f);
    // A second at 5 units a second would be 5 units. Speeding up over about 1/6 s loses half of 5
    // × 1/6, about 0.4, which leaves 4.6.
    EXPECT_NEAR(at().x, 4.6f, 0.3f) << "about a sixth of a second to reach full speed";
    EXPECT_NEAR(runner.transform().forward().x, 1.0f, 0.01f);
    EXPECT_EQ(runner.get<Animator>()->currentState(), "Run");

    input.setMove({0.0f, 0.0f});
    runFor(0.5);
    EXPECT_NEAR(glm::length(runner.get<Rigidbody>()->velocity()), 0.0f, 0.05f);
    EXPECT_EQ(runner.get<Animator>()->currentState(), "Idle");
}

TEST_F(RunnerControllerTest, AWallStopsItAndItSlidesAlong) {
    block("wall", 3.0f, 0.0f, {1.0f, 3.0f, 20.0f});
    input.setMove({1.0f, 0.0f});
    runFor(2.0);
    // The wall's near face is at 3 - 0.5 = 2.5 and the capsule's radius is 0.4, so its centre
    // should stop near 2.1. The limit of 2.15 allows for a slight overlap.
    EXPECT_LT(at().x, 2.5f - 0.35f) << "never into the wall";
    // The x part still presses into the wall, and the z part has to carry on regardless.
    input.setMove({0.7f, 0.7f});
    runFor(1.0);
    EXPECT_LT(at().x, 2.5f - 0.35f);
    EXPECT_GT(at().z, 1.5f) << "it slides along the wall";
}

TEST_F(RunnerControllerTest, WalkingIntoABoxPushesIt) {
    GameObject& box = block("box", 0.0f, -2.0f, {1.0f, 2.0f, 1.0f}, 20.0f);
    input.setMove({0.0f, -1.0f});
    runFor(1.5);
    // The box started at z = -2, so it must have been shoved at least 1.5 units. The runner's own
    // limit below shows that it followed and did not just knock the box away.
    EXPECT_LT(box.transform().position().z, -3.5f);
    EXPECT_LT(at().z, -2.5f);
}

TEST_F(RunnerControllerTest, ARollDashesFromATenthOfASecondToOneSecondLater) {
    rollNow();
    EXPECT_TRUE(logSink.contains("StopeMove"));
    EXPECT_EQ(runner.get<Animator>()->currentState(), "Roll");
    // A roll costs 40 of the 100 stamina.
    EXPECT_FLOAT_EQ(controller().stamina, 60.0f);
    const glm::vec3 from = at();
    // With the frame spent in rollNow, the four checks fall at about 0.07, 0.17, 0.97 and 1.17 s,
    // on either side of the dash's start at 0.1 s and its end at 1 s.
    runFor(0.05);
    EXPECT_FALSE(controller().moveforwd);
    runFor(0.1);
    EXPECT_TRUE(controller().moveforwd);
    runFor(0.8);
    EXPECT_TRUE(controller().moveforwd);
    runFor(0.2);
    EXPECT_FALSE(controller().moveforwd);
    // 5 × the frame time per physics step: 60 frames and 50 steps a second make 4.17 units.
    EXPECT_NEAR(glm::distance(at(), from), 4.17f, 0.3f);
}

TEST_F(RunnerControllerTest, ASecondRollDuringTheDashDoesNotLengthenIt) {
    rollNow();
    runFor(0.8);
    rollNow();
    // Stamina comes back at 20 a second but has done so for just 0.1 s by now: 60 + 2 - 40 = 22. A
    // refused roll would have left about 62.
    EXPECT_NEAR(controller().stamina, 60.0f + 0.1f * 20.0f - 40.0f, 1.0f) << "accepted";
    runFor(0.35);  // 1.15 s after the first
    EXPECT_FALSE(controller().moveforwd);
    // A dash timed from the second roll would run from about 0.9 to 1.8 s. Both this check, near
    // 1.75 s, and the one before lie inside that span and must find no dash.
    runFor(0.6);
    EXPECT_FALSE(controller().moveforwd);
}

TEST_F(RunnerControllerTest, RollsAreRefusedInTheAirWhileRollingAndWithoutStamina) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    // Each setup breaks one condition for a roll. In the last, 39 is one short of the cost, and
    // the recovery of a single frame, about 0.3, does not make up the difference.
    const Case cases[] = {
        {"in the air",
         [this] {
             runner.transform().setPosition({0.0f, 5.0f, 0.0f});
             frames(3);
         }},
        {"while rolling", [this] { rollNow(); }},
        {"short of stamina", [this] { controller().stamina = 39.0f; }},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        runner.transform().setPosition({0.0f, 0.0f, 0.0f});
        // Long enough for a roll and dash left over from the case before to end and for the runner
        // to stand on the ground again. Stamina is then refilled so that it is not the reason for
        // a refusal.
        runFor(1.5);
        controller().stamina = controller().tuning.maxStamina;
        refused.setUp();
        // Read after the setup, so the cost of the first roll in the "while rolling" case is
        // already taken off.
        const float stamina = controller().stamina;
        logSink.clear();
        rollNow();
        // The line is logged for the press itself, even when the roll is refused, so it cannot
        // serve as proof of a roll.
        EXPECT_TRUE(logSink.contains("StopeMove"));
        EXPECT_NEAR(controller().stamina, stamina, 1.0f) << "no roll taken";
        runFor(0.3);
        // In the "while rolling" case the first roll is about 0.35 s old and its dash is under
        // way. In the other cases no dash may have begun.
        EXPECT_EQ(controller().moveforwd, std::string(refused.name) == "while rolling");
    }
}

TEST_F(RunnerControllerTest, StaminaComesBackOverTime) {
    rollNow();
    // Recovery starts about 0.7 s after a roll, so the second measured next is one of steady gain.
    runFor(0.7);
    const float after = controller().stamina;
    runFor(1.0);
    EXPECT_NEAR(controller().stamina, after + 20.0f, 0.5f);
    runFor(5.0);
    // Five more seconds would add another 100, so this shows the cap at 100.
    EXPECT_FLOAT_EQ(controller().stamina, 100.0f);
}

TEST_F(RunnerControllerTest, StrafingLogsEachVelocityStepAndKeepsItsFacing) {
    controller().strafe = true;
    input.setMove({1.0f, 0.0f});
    logSink.clear();
    frames(6);
    EXPECT_TRUE(logSink.contains("StopeMove"));
    // It moves along x while its forward axis stays on z. Without strafe it would have turned to
    // x.
    EXPECT_NEAR(runner.transform().forward().z, 1.0f, 0.01f);
    EXPECT_GT(runner.get<Rigidbody>()->velocity().x, 0.5f);
}

TEST_F(RunnerControllerTest, AHitStaggersItBackTheWayTheBulletFlewThenItRunsAgain) {
    struct Case {
        const char* name;
        // How far behind the character a wall stands; 0 for none.
        float wallBehind;
        float leastTravel;
        float mostTravel;
        // What the level played before the hit, and what plays after the stagger.
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"in the open", 0.0f, 0.3f, 0.6f, "Idle", "Run"},
        {"dancing", 0.0f, 0.3f, 0.6f, "dance", "dance"},
        {"with a wall just behind", 0.7f, 0.0f, 0.15f, "Idle", "Run"},
    };
    Animator& animator = *runner.get<Animator>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall is 0.5 thick, so its near face is 0.7 behind the runner's centre. It is never
        // taken away, so this case has to come last.
        if (c.wallBehind > 0.0f) block("wall", -c.wallBehind - 0.25f, 0.0f, {0.5f, 2.0f, 4.0f});
        input.setMove({0.0f, 0.0f});
        runner.transform().setPosition({0.0f, 0.0f, 0.0f});
        // glm takes w first, so this is no rotation: the runner faces +z, at right angles to the
        // shot, and has to turn to face it.
        runner.transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        runFor(0.5);
        animator.play(c.before);
        // Held throughout: the hit takes the body, then the stick has it again.
        input.setMove({0.0f, 0.2f});
        const glm::vec3 before = at();
        // The direction is that of the bullet's flight, toward -x and slightly upward. The runner
        // must slide toward -x and turn to +x.
        controller().stagger({-1.0f, 0.3f, 0.0f});
        EXPECT_EQ(animator.currentState(), "Stagger");
        // The checks at 0.9 s and 1.2 s bracket the end of the stagger.
        runFor(0.9);
        EXPECT_TRUE(controller().staggering());
        const glm::vec3 travel = at() - before;
        EXPECT_GE(-travel.x, c.leastTravel);
        EXPECT_LE(-travel.x, c.mostTravel);
        EXPECT_LT(std::abs(travel.z), 0.05f) << "along the bullet, not where the stick points";
        EXPECT_GT(runner.transform().forward().x, 0.95f) << "it faces the shot";
        EXPECT_EQ(animator.currentState(), "Stagger");
        runFor(0.3);
        EXPECT_FALSE(controller().staggering());
        // The stick is held throughout, so an idle runner goes on to run. One that was dancing
        // takes up its dance again in spite of the stick.
        EXPECT_EQ(animator.currentState(), c.after);
    }
}
