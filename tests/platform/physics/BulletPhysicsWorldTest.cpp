/*
 * Builds small scenes through the fixture, advances them by fixed steps and compares positions,
 * velocities and ray hits with values worked out by hand. Free fall is checked against a formula
 * that follows the integration step by step, so the tolerances can stay tight. Rays serve as the
 * probe for whether a body is in the world and where its surface lies. The parameterized suites
 * run one scene over several force modes, collider shapes or ways of removing an object.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/BoxCollider.h"
#include "core/CapsuleCollider.h"
#include "core/Joint.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"
#include "tests/headless/EngineFixture.h"

namespace {

// Taken from the engine, so the expected values follow when the step length changes.
constexpr float kStep = Engine::kPhysicsStepSeconds;
constexpr float kGravity = 9.81f;

// Where a body dropped from rest is after `steps` steps: Bullet adds the step's gravity to the
// velocity first, then moves by the new velocity.
float fallenHeight(float start, int steps) {
    // Step k moves the body by k * g * dt * dt, and 1 + 2 + ... + n is n(n + 1) / 2: ten steps
    // give 55 such units, where the continuous formula would give 50.
    return start - kGravity * kStep * kStep * static_cast<float>(steps * (steps + 1)) / 2.0f;
}

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class FixedUpdateCounter : public Behaviour {
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

}  // namespace

class BulletPhysicsWorldTest : public EngineFixture {
protected:
    // Without a Rigidbody the box is a fixed obstacle; tests that need a moving body add one. The
    // size is the full edge length, so the default box reaches 0.5 from its centre.
    GameObject& box(std::string name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        GameObject& made = object(std::move(name));
        made.transform().setPosition(position);
        made.add<BoxCollider>(size);
        return made;
    }

    // Gravity is off so that only what the test applies changes the velocity. The object's name
    // also appears in the log message that BadMassIsLoggedAndIgnored expects.
    Rigidbody& floatingBody(glm::vec3 position) {
        auto& body = box("body", position).add<Rigidbody>();
        body.setUseGravity(false);
        return body;
    }

    // Start above the top of the shape: a ray that begins inside a body does not report that body.
    std::optional<RaycastHit> rayDown(glm::vec3 above) {
        return physics.raycast(above, {0.0f, -1.0f, 0.0f});
    }
};

TEST_F(BulletPhysicsWorldTest, BodiesFallUnderGravityWithOrWithoutColliders) {
    GameObject& shaped = box("shaped", {0.0f, 10.0f, 0.0f});
    shaped.add<Rigidbody>();
    GameObject& bare = object("bare");
    bare.transform().setPosition({5.0f, 10.0f, 0.0f});
    auto& bareBody = bare.add<Rigidbody>();

    steps(10);
    expectNear(shaped.transform().position(), {0.0f, fallenHeight(10.0f, 10), 0.0f});
    expectNear(bare.transform().position(), {5.0f, fallenHeight(10.0f, 10), 0.0f});
    expectNear(bareBody.velocity(), {0.0f, -kGravity * 10 * kStep, 0.0f});
    // A body without colliders touches nothing, not even rays.
    EXPECT_FALSE(rayDown({5.0f, 20.0f, 0.0f}));
}

TEST_F(BulletPhysicsWorldTest, KinematicBodyFollowsItsTransformAndNotGravity) {
    GameObject& mover = box("mover", {0.0f, 0.0f, 0.0f});
    mover.add<Rigidbody>().setKinematic(true);
    steps(5);
    expectNear(mover.transform().position(), {0.0f, 0.0f, 0.0f});

    mover.transform().setPosition({3.0f, 0.0f, 0.0f});
    steps(1);
    expectNear(mover.transform().position(), {3.0f, 0.0f, 0.0f});
    const auto hit = rayDown({3.0f, 10.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &mover);
    // The old place must be empty too: the box now spans x from 2.5 to 3.5, so a ray at x = 0
    // misses it.
    EXPECT_FALSE(rayDown({0.0f, 10.0f, 0.0f}));
}

TEST_F(BulletPhysicsWorldTest, BodyAddedKinematicFallsOnceSwitchedToDynamic) {
    // Declared out here because the object is made inside the scope but stepped after it closes.
    GameObject* held = nullptr;
    Rigidbody* body = nullptr;
    {
        // Joins the world already kinematic, the case where Bullet drops its gravity.
        Engine::BuildScope scope(*engine);
        held = &box("held", {0.0f, 10.0f, 0.0f});
        body = &held->add<Rigidbody>();
        body->setKinematic(true);
    }
    steps(5);
    expectNear(held->transform().position(), {0.0f, 10.0f, 0.0f});

    // The fall is counted from this switch. Had the five kinematic steps left any velocity behind,
    // the body would end lower than ten steps from rest.
    body->setKinematic(false);
    steps(10);
    expectNear(held->transform().position(), {0.0f, fallenHeight(10.0f, 10), 0.0f});
}

struct PushCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    ForceMode mode;
    bool kinematic;
    float expectedSpeed;  // after one step, for a push of 10 on a mass of 2
};

class PushTest : public BulletPhysicsWorldTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, ChangesVelocityByMode) {
    const PushCase& push = GetParam();
    Rigidbody& body = floatingBody({0.0f, 0.0f, 0.0f});
    body.setMass(2.0f);
    // The mass and the kinematic flag are set before the push, so that the push meets the body the
    // case describes.
    body.setKinematic(push.kinematic);
    body.addForce({10.0f, 0.0f, 0.0f}, push.mode);
    steps(1);
    EXPECT_NEAR(body.velocity().x, push.expectedSpeed, 1e-5f);
    // A force acts for one step only.
    steps(3);
    // A force kept across steps would by now show four times the expected speed.
    EXPECT_NEAR(body.velocity().x, push.expectedSpeed, 1e-5f);
}

// A force is scaled by the step and an impulse is not: 10 on a mass of 2 gives 5 times the step
// for Force, but the full 5 for Impulse.
INSTANTIATE_TEST_SUITE_P(
    Modes, PushTest,
    ::testing::Values(PushCase{"Force", ForceMode::Force, false, 10.0f / 2.0f * kStep},
                      PushCase{"Impulse", ForceMode::Impulse, false, 10.0f / 2.0f},
                      PushCase{"KinematicIgnoresIt", ForceMode::Impulse, true, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletPhysicsWorldTest, ForceGivenWhileKinematicDoesNotLandLater) {
    Rigidbody& body = floatingBody({0.0f, 0.0f, 0.0f});
    body.setKinematic(true);
    body.addForce({10.0f, 0.0f, 0.0f});
    // No step runs while the body is kinematic, so a force that was merely stored would be applied
    // by the step below.
    body.setKinematic(false);
    steps(1);
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
}

TEST_F(BulletPhysicsWorldTest, DragDividesVelocityEachStep) {
    for (float drag : {0.0f, 2.0f}) {
        // The first round's body is still in the world during the second, so the second starts at
        // x = 200, far from it.
        Rigidbody& body = floatingBody({drag * 100.0f, 0.0f, 0.0f});
        body.setDrag(drag);
        body.setVelocity({10.0f, 0.0f, 0.0f});
        steps(10);
        // Each step divides by 1 + drag * step, hence the tenth power after ten steps. With drag 0
        // the divisor is 1 and the speed stays 10.
        EXPECT_NEAR(body.velocity().x, 10.0f / std::pow(1.0f + drag * kStep, 10.0f), 1e-4f) << drag;
    }
}

TEST_F(BulletPhysicsWorldTest, BadMassIsLoggedAndIgnored) {
    Rigidbody& body = floatingBody({0.0f, 0.0f, 0.0f});
    // Zero is the boundary: the mass has to be strictly above it. The body keeps the mass it had,
    // here the default of 1, and exactly one error is logged.
    body.setMass(0.0f);
    EXPECT_EQ(body.mass(), 1.0f);
    EXPECT_THAT(logSink.errors(), ::testing::ElementsAre(
                                      "Rigidbody on body: mass must be above 0, keeping 1.000000"));
}

TEST_F(BulletPhysicsWorldTest, RayFindsTheNearestBodyFarAway) {
    GameObject& near = box("near", {0.0f, 0.0f, 5000.0f});
    box("far", {0.0f, 0.0f, 6000.0f});

    // The direction's length does not matter.
    const auto hit = physics.raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 7.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &near);
    // The near face is at 5000 - 0.5. The distance is in world units, not in multiples of the
    // direction's length of 7.
    EXPECT_NEAR(hit->distance, 4999.5f, 1e-3f);
    // Neighbouring floats near 5000 lie about 0.0005 apart, so the default tolerance of 0.0001
    // would be finer than they can hold.
    expectNear(hit->point, {0.0f, 0.0f, 4999.5f}, 0.01f);

    EXPECT_FALSE(physics.raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}));
    // A zero direction points nowhere and has to come back as no hit.
    EXPECT_FALSE(physics.raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}));

    // A ray from inside a body (a sight on its gun) passes out of it.
    const auto fromInside = physics.raycast({0.0f, 0.0f, 5000.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->gameObject->name(), "far");
}

struct ShapeCase {
    const char* name;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing.
    void (*shape)(GameObject&);
    float top;  // height of the shape's top over its object's origin
};

class ShapeTest : public BulletPhysicsWorldTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, CollidersHaveTheirSize) {
    // The object stays at the origin, so the hit's y is directly the height of the shape's top.
    GameObject& solid = object("solid");
    GetParam().shape(solid);
    const auto hit = rayDown({0.0f, 10.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, GetParam().top, 1e-3f);
}

// Sizes are full extents, so a box 3 high ends at 1.5. The off-centre box is 1 high and shifted up
// by 2, which puts its top at 2 + 0.5 = 2.5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeTest,
    ::testing::Values(
        ShapeCase{"Box", [](GameObject& o) { o.add<BoxCollider>(glm::vec3(2.0f, 3.0f, 2.0f)); },
                  1.5f},
        ShapeCase{"Sphere", [](GameObject& o) { o.add<SphereCollider>(0.75f); }, 0.75f},
        // The height counts both caps.
        ShapeCase{"Capsule", [](GameObject& o) { o.add<CapsuleCollider>(0.5f, 3.0f); }, 1.5f},
        ShapeCase{
            "OffCentre",
            [](GameObject& o) { o.add<BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f, 2.0f, 0.0f)); },
            2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A fence lets a bullet and rays through and stops everything else; a wall stops them all.
TEST_F(BulletPhysicsWorldTest, ProjectilesAndRaysPassSeeThroughBodiesOnly) {
    // The fence fills z from 2.75 to 3.25 and the wall z from 7.75 to 8.25. Both reach from x = -2
    // to 2, so they cover the paths of both bodies.
    box("fence", {0.0f, 0.0f, 3.0f}, {4.0f, 4.0f, 0.5f})
        .get<BoxCollider>()
        ->setLayer(CollisionLayer::SeeThrough);
    box("wall", {0.0f, 0.0f, 8.0f}, {4.0f, 4.0f, 0.5f});
    // The two bodies travel side by side with a gap of 1 between them, so neither can disturb the
    // other.
    Rigidbody& bullet = floatingBody({1.0f, 0.0f, 0.0f});
    bullet.gameObject().get<BoxCollider>()->setLayer(CollisionLayer::Projectile);
    Rigidbody& person = floatingBody({-1.0f, 0.0f, 0.0f});
    bullet.setVelocity({0.0f, 0.0f, 10.0f});
    person.setVelocity({0.0f, 0.0f, 10.0f});

    steps(40);
    EXPECT_GT(bullet.gameObject().transform().position().z, 3.5f) << "through the fence";
    EXPECT_LT(bullet.gameObject().transform().position().z, 8.0f) << "stopped by the wall";
    EXPECT_LT(person.gameObject().transform().position().z, 3.0f) << "stopped by the fence";

    const auto hit = physics.raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(hit);
    // The ray runs through the gap between the bodies and meets the fence first, yet only the wall
    // is reported.
    EXPECT_EQ(hit->gameObject->name(), "wall");
}

TEST_F(BulletPhysicsWorldTest, RaySeesABodyWhereGameCodeJustMovedIt) {
    GameObject& wall = box("wall", {0.0f, 0.0f, 0.0f});
    // No step runs between this move and the ray, so the query itself has to take up the new
    // transform.
    wall.transform().setPosition({0.0f, 0.0f, 30.0f});
    const auto hit = physics.raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 29.5f, 1e-3f);
}

enum class Removal { Destroy, Deactivate, DeactivateParent };

class RemovalTest : public BulletPhysicsWorldTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovalTest, RemovedObjectTakesNoPart) {
    // An otherwise empty parent, so that one case can switch the ground off through its ancestor.
    GameObject& holder = object("holder");
    GameObject& ground = box("ground", {0.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f});
    ground.setParent(&holder);
    GameObject& faller = box("faller", {0.0f, 2.0f, 0.0f});
    faller.add<Rigidbody>();
    // At z = 3 the ray is clear of the faller and can only meet the ground. Without this hit
    // beforehand, the missing hit after the removal would prove nothing.
    ASSERT_TRUE(rayDown({0.0f, 10.0f, 3.0f}));

    switch (GetParam()) {
        case Removal::Destroy:
            // The reference must not be used after this; the checks below rely on a ray and the
            // faller alone.
            engine->destroy(ground);
            break;
        case Removal::Deactivate:
            ground.setActive(false);
            break;
        case Removal::DeactivateParent:
            holder.setActive(false);
            break;
    }
    steps(50);
    EXPECT_FALSE(rayDown({0.0f, 10.0f, 3.0f}));
    // Resting on the ground, the faller's centre would stay near 0.5 + 0.5 = 1, so a height below
    // -1 means nothing held it.
    EXPECT_LT(faller.transform().position().y, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovalTest,
                         ::testing::Values(Removal::Destroy, Removal::Deactivate,
                                           Removal::DeactivateParent),
                         [](const auto& info) {
                             // There is no default label, which lets compilers warn when a new
                             // enumerator has no name here.
                             switch (info.param) {
                                 case Removal::Destroy:
                                     return "Destroy";
                                 case Removal::Deactivate:
                                     return "Deactivate";
                                 case Removal::DeactivateParent:
                                     return "DeactivateParent";
                             }
                             return "";
                         });

TEST_F(BulletPhysicsWorldTest, ReactivatedObjectRejoins) {
    GameObject& ground = box("ground", {0.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f});
    ground.setActive(false);
    // Off and on again with no step or query between, so leaving and rejoining happen back to
    // back.
    ground.setActive(true);
    const auto hit = rayDown({0.0f, 10.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &ground);
}

TEST_F(BulletPhysicsWorldTest, ReparentedBodiesKeepTheirPose) {
    GameObject& carrier = object("carrier");
    carrier.transform().setPosition({10.0f, 0.0f, 0.0f});
    // Moved and turned, so that taking a world position for a local one, or the reverse, gives a
    // visibly different place.
    carrier.transform().setEulerAngles({0.0f, 90.0f, 0.0f});

    GameObject& falling = box("falling", {1.0f, 5.0f, 0.0f});
    falling.add<Rigidbody>();
    falling.setParent(&carrier);
    steps(1);
    // Still at x = 1: attaching to a parent at x = 10 keeps the world position.
    expectNear(falling.transform().position(), {1.0f, fallenHeight(5.0f, 1), 0.0f});

    // A kinematic child is carried along with its parent.
    GameObject& carried = box("carried", {10.0f, 0.0f, 0.0f});
    carried.add<Rigidbody>().setKinematic(true);
    carried.setParent(&carrier);
    // The child stands exactly at the carrier's position, so the carrier's turn adds no offset and
    // the child ends at (10, 0, 20).
    carrier.transform().setPosition({10.0f, 0.0f, 20.0f});
    steps(1);
    const auto hit = rayDown({10.0f, 10.0f, 20.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &carried);
}

TEST_F(BulletPhysicsWorldTest, MovingADynamicTransformMovesTheBodyAndKeepsItsSpeed) {
    Rigidbody& body = floatingBody({0.0f, 0.0f, 0.0f});
    body.setVelocity({1.0f, 0.0f, 0.0f});
    steps(1);
    body.gameObject().transform().setPosition({0.0f, 0.0f, 20.0f});
    steps(1);
    // Only the second step's travel shows in x, since the move overwrote that of the first.
    expectNear(body.gameObject().transform().position(), {kStep, 0.0f, 20.0f});
    expectNear(body.velocity(), {1.0f, 0.0f, 0.0f});
}

TEST_F(BulletPhysicsWorldTest, PhysicsFollowsScaledTime) {
    GameObject& falling = box("falling", {0.0f, 10.0f, 0.0f});
    falling.add<Rigidbody>();
    auto& counter = falling.add<FixedUpdateCounter>();
    steps(1);  // the counter starts before the frame's physics step and counts it
    ASSERT_EQ(counter.steps, 1);

    engine->time().setTimeScale(0.4f);
    steps(100);
    // A hundred frames at scale 0.4 hold 40 steps of scaled time, on top of the one already
    // counted. The fall below therefore covers 41 steps.
    EXPECT_EQ(counter.steps, 1 + 40);
    EXPECT_NEAR(falling.transform().position().y, fallenHeight(10.0f, 41), 1e-3f);
}

TEST_F(BulletPhysicsWorldTest, AJointHoldsABodyWithinItsLimitsUntilItGoes) {
    // A bar hanging from a fixed block by a hinge that lets it swing 45 degrees either way.
    GameObject& block = box("block", {0.0f, 10.0f, 0.0f});
    auto& anchor = block.add<Rigidbody>();
    anchor.setKinematic(true);
    GameObject& bar = box("bar", {0.0f, 8.5f, 0.0f}, {0.2f, 2.0f, 0.2f});
    bar.add<Rigidbody>();
    auto& hinge = bar.add<Joint>();
    hinge.connectedBody = anchor;
    // The pivot is 1.5 above the bar's centre: 8.5 + 1.5 = 10, the centre of the block.
    hinge.anchor = {0.0f, 1.5f, 0.0f};
    // Turning about z keeps the swing in the x-y plane, which matches the sideways push and the z
    // angle read below.
    hinge.axis = {0.0f, 0.0f, 1.0f};
    hinge.lowDegrees = -45.0f;
    hinge.highDegrees = 45.0f;
    bar.get<Rigidbody>()->setVelocity({30.0f, 0.0f, 0.0f});
    steps(100);
    // At 45 degrees the centre hangs 1.5 * cos 45 = 1.06 below the pivot, at 8.94. That rise of
    // 0.44 fits the tolerance.
    EXPECT_NEAR(bar.transform().position().y, 8.5f, 0.6f) << "held, not fallen";
    const float swing = std::abs(bar.transform().eulerAngles().z);
    // An angle of 320 degrees is a swing of 40 the other way, so the shorter way round counts. The
    // 5 degrees above the limit leave room for it to give a little.
    EXPECT_LT(std::min(swing, 360.0f - swing), 50.0f) << "within the hinge's limits";

    // Only the joint goes; the bar and its body stay and are free to fall.
    engine->destroy(hinge);
    steps(100);
    EXPECT_LT(bar.transform().position().y, 0.0f) << "let go, it falls";
}
