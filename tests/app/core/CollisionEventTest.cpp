/*
 * Drops and moves boxes on a fixed ground in the real physics world and checks which contact hooks
 * run, how often and in what order. A recorder on the ground and often on the box keeps what it
 * hears, so both sides of a touch can be compared. The tests create or change objects, advance a
 * number of physics steps and then read the records. Together they pin down when a touch counts as
 * new, when a parting is reported, and that a behaviour has started before its first contact.
 */
#include <gmock/gmock.h>

#include "core/BoxCollider.h"
#include "core/Contact.h"
#include "core/Rigidbody.h"
#include "tests/headless/EngineFixture.h"

namespace {

// One collision as it was heard. The tag and the points are held by value and outlast the
// callback, while the two pointers own nothing and are good just as long as their objects live.
struct Heard {
    GameObject* other;
    std::string tag;
    Rigidbody* rigidbody;
    std::vector<glm::vec3> points;
};

// Keeps collisions in heard and the remaining hooks as text in events, so a test can check that an
// overlap never counts as a collision.
class ContactRecorder : public Behaviour {
public:
    std::vector<Heard> heard;
    bool started = false;
    bool heardBeforeStart = false;
    void start() override { started = true; }
    void onCollisionEnter(const Contact& contact) override {
        EXPECT_EQ(&contact.transform(), &contact.gameObject().transform());
        // Once set, the flag stays set, so a single contact before start is still visible at the
        // end of the test.
        heardBeforeStart |= !started;
        heard.push_back(
            {&contact.gameObject(), contact.tag(), contact.rigidbody(), contact.points()});
    }
    // What the other hooks heard, in order: "exit other", "triggerEnter other", ...
    std::vector<std::string> events;
    void onCollisionExit(GameObject& other) override { events.push_back("exit " + other.name()); }
    void onTriggerEnter(const Contact& contact) override {
        events.push_back("triggerEnter " + contact.gameObject().name());
    }
    void onTriggerExit(GameObject& other) override {
        events.push_back("triggerExit " + other.name());
    }
};

// Like a bullet: switches its own object off at the first contact.
class SwitchOffOnContact : public Behaviour {
public:
    void onCollisionEnter(const Contact& /*contact*/) override { gameObject().setActive(false); }
};

// Like a gun: a sequence spawns a box that starts out touching the ground.
class CrateSpawner : public Behaviour {
public:
    // Stays null until the sequence has made the crate, so a test must step past that before
    // reading it.
    ContactRecorder* spawnedEars = nullptr;
    void start() override { startSequence(spawn()); }
    Sequence spawn() {
        // Waiting a frame makes the crate appear from inside a running sequence and not during
        // start. That is the case in which its own start could come too late.
        co_await nextFrame();
        GameObject& crate = engine().createObject("spawned");
        // The crate is 1 unit high, so its bottom is at 0.49, just inside the ground's top at 0.5.
        // It touches from its first physics step.
        crate.transform().setPosition({0.0f, 0.99f, 0.0f});
        crate.add<BoxCollider>();
        crate.add<Rigidbody>();
        spawnedEars = &crate.add<ContactRecorder>();
    }
};

}  // namespace

class CollisionEventTest : public EngineFixture {
protected:
    CollisionEventTest() {
        ground.setTag("ground");
        ground.add<BoxCollider>(glm::vec3(20.0f, 1.0f, 20.0f));
        groundEars = &ground.add<ContactRecorder>();
    }

    // A 1-unit box whose bottom is `gap` above the ground's top (y = 0.5).
    GameObject& dropped(float gap, std::string name = "crate") {
        GameObject& crate = object(std::move(name));
        crate.setTag("box");
        // Half the ground plus half the crate makes 1.0, the height of a resting centre. A gap of
        // 0 starts it touching and a negative gap starts it slightly sunk in.
        crate.transform().setPosition({0.0f, 1.0f + gap, 0.0f});
        crate.add<BoxCollider>();
        crate.add<Rigidbody>();
        return crate;
    }

    GameObject& ground = object("ground");
    ContactRecorder* groundEars = nullptr;
};

TEST_F(CollisionEventTest, BothSidesHearATouchOnceWhileItLastsAndAgainAfterParting) {
    GameObject& crate = dropped(0.5f);
    auto& crateEars = crate.add<ContactRecorder>();
    steps(100);

    // One hundred steps cover the fall and a long rest, yet one entry is expected: a lasting touch
    // is not reported again.
    ASSERT_EQ(crateEars.heard.size(), 1u);
    EXPECT_EQ(crateEars.heard[0].other, &ground);
    EXPECT_EQ(crateEars.heard[0].tag, "ground");
    // The ground has a collider but no Rigidbody, so the crate is given null. The ground, in turn,
    // receives the crate's body.
    EXPECT_EQ(crateEars.heard[0].rigidbody, nullptr);
    ASSERT_FALSE(crateEars.heard[0].points.empty());
    EXPECT_NEAR(crateEars.heard[0].points[0].y, 0.5f, 0.05f);
    ASSERT_EQ(groundEars->heard.size(), 1u);
    EXPECT_EQ(groundEars->heard[0].other, &crate);
    EXPECT_EQ(groundEars->heard[0].tag, "box");
    EXPECT_EQ(groundEars->heard[0].rigidbody, crate.get<Rigidbody>());

    // Lifting the crate ends the touch, and its second landing counts as a new one for both sides.
    crate.transform().setPosition({0.0f, 3.0f, 0.0f});
    steps(100);
    EXPECT_EQ(crateEars.heard.size(), 2u);
    EXPECT_EQ(groundEars->heard.size(), 2u);
}

TEST_F(CollisionEventTest, ABodySpawnedTouchingHearsItAfterItsStart) {
    // Start-ups come before the physics steps in a frame: a bullet fired from a sequence has
    // taken what it needs at its start before its first contact.
    GameObject& crate = dropped(-0.01f);
    auto& crateEars = crate.add<ContactRecorder>();
    steps(1);
    ASSERT_EQ(crateEars.heard.size(), 1u);
    EXPECT_FALSE(crateEars.heardBeforeStart);
    EXPECT_TRUE(crateEars.started);
}

TEST_F(CollisionEventTest, ABehaviourCreatedInASequenceStartsBeforeTheNextPhysicsStep) {
    auto& spawner = object("spawner").add<CrateSpawner>();
    steps(3);
    ASSERT_NE(spawner.spawnedEars, nullptr);
    EXPECT_FALSE(spawner.spawnedEars->heard.empty());
    EXPECT_FALSE(spawner.spawnedEars->heardBeforeStart);
}

TEST_F(CollisionEventTest, ObjectSwitchedBackOnTouchesAnew) {
    GameObject& crate = dropped(0.0f);
    steps(20);
    ASSERT_EQ(groundEars->heard.size(), 1u);
    // Off and on again with no step in between. Leaving the world still ends the old touch, so the
    // next step reports a new one.
    crate.setActive(false);
    crate.setActive(true);
    steps(20);
    EXPECT_EQ(groundEars->heard.size(), 2u);
}

TEST_F(CollisionEventTest, BodiesBackInAWorldThatStoodEmptyTouchAnew) {
    GameObject& crate = dropped(0.0f);
    steps(20);
    ASSERT_EQ(groundEars->heard.size(), 1u);
    crate.setActive(false);
    // With both objects off nothing is left to simulate for twenty steps, and the old touch must
    // not be remembered through that time.
    ground.setActive(false);
    steps(20);
    ground.setActive(true);
    crate.setActive(true);
    steps(20);
    EXPECT_EQ(groundEars->heard.size(), 2u);
    // The crate rests at its usual height, so the new touch is a real one with the ground holding
    // it.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
}

TEST_F(CollisionEventTest, ChangingATouchingBodysSettingsIsNoNewTouch) {
    GameObject& crate = dropped(0.0f);
    steps(20);
    ASSERT_EQ(groundEars->heard.size(), 1u);
    // Leaves and re-joins the Bullet world underneath.
    crate.get<Rigidbody>()->setMass(3.0f);
    steps(20);
    EXPECT_EQ(groundEars->heard.size(), 1u);
}

TEST_F(CollisionEventTest, ABodyOfSeveralCollidersTouchesAsOne) {
    GameObject& plank = object("plank");
    plank.transform().setPosition({0.0f, 1.5f, 0.0f});
    // Two separate cubes at x = -1 and x = 1 land under a single Rigidbody. Contacts are counted
    // per body and not per collider, so the ground hears one.
    plank.add<BoxCollider>(glm::vec3(1.0f), glm::vec3(-1.0f, 0.0f, 0.0f));
    plank.add<BoxCollider>(glm::vec3(1.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    plank.add<Rigidbody>();
    steps(100);
    EXPECT_EQ(groundEars->heard.size(), 1u);
}

TEST_F(CollisionEventTest, ObjectSwitchedOffByAHandlerHearsNoMore) {
    GameObject& bullet = dropped(0.5f, "bullet");
    bullet.add<SwitchOffOnContact>();
    // Added after SwitchOffOnContact, so its turn comes second, when the object is already
    // inactive. In the opposite order it would hear the contact.
    auto& laterEars = bullet.add<ContactRecorder>();
    steps(100);

    EXPECT_TRUE(laterEars.heard.empty());
    EXPECT_FALSE(bullet.activeSelf());
    // The ground still heard the bullet's one contact.
    ASSERT_EQ(groundEars->heard.size(), 1u);
    EXPECT_EQ(groundEars->heard[0].other, &bullet);
}

TEST_F(CollisionEventTest, InactiveAndDestroyedObjectsTouchNothing) {
    GameObject& hidden = dropped(0.5f, "hidden");
    hidden.setActive(false);
    GameObject& doomed = dropped(0.5f, "doomed");
    // Set to one side so that it would land on the ground, not on the other crate. Either object
    // would touch within these steps if it were still in the world.
    doomed.transform().setPosition({5.0f, 1.5f, 0.0f});
    engine->destroy(doomed);
    steps(100);
    EXPECT_TRUE(groundEars->heard.empty());
}

TEST_F(CollisionEventTest, PartingIsHeardOnceByBothSides) {
    GameObject& crate = dropped(0.0f);
    auto& crateEars = crate.add<ContactRecorder>();
    steps(50);
    EXPECT_TRUE(crateEars.events.empty()) << "a resting box keeps touching";
    crate.transform().setPosition({0.0f, 3.0f, 0.0f});
    // Two steps are enough to report the parting and far too few for the crate to fall back and
    // touch again.
    steps(2);
    EXPECT_THAT(crateEars.events, testing::ElementsAre("exit ground"));
    EXPECT_THAT(groundEars->events, testing::ElementsAre("exit crate"));
}

TEST_F(CollisionEventTest, ATriggerLetsAFallingBodyThroughAndHearsItComeAndGo) {
    GameObject& gate = object("gate");
    gate.transform().setPosition({0.0f, 3.0f, 0.0f});
    // The gate spans y from 2.75 to 3.25. The crate starts with its bottom at 4.5, passes through
    // the whole gate and then comes to rest at a centre of 1.0.
    gate.add<BoxCollider>(glm::vec3(3.0f, 0.5f, 3.0f)).setTrigger(true);
    auto& gateEars = gate.add<ContactRecorder>();
    GameObject& crate = dropped(4.0f);
    auto& crateEars = crate.add<ContactRecorder>();
    steps(150);

    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f) << "fell through onto the ground";
    EXPECT_THAT(gateEars.events, testing::ElementsAre("triggerEnter crate", "triggerExit crate"));
    EXPECT_THAT(crateEars.events, testing::ElementsAre("triggerEnter gate", "triggerExit gate"));
    EXPECT_TRUE(gateEars.heard.empty()) << "an overlap is no collision";
    // The crate's one collision is with the ground. The gate showed up among its trigger events
    // alone.
    ASSERT_EQ(crateEars.heard.size(), 1u);
    EXPECT_EQ(crateEars.heard[0].other, &ground);
}

TEST_F(CollisionEventTest, ABodyMadeATriggerStopsHoldingWhatRestsOnIt) {
    GameObject& crate = dropped(0.0f);
    steps(20);
    ground.get<BoxCollider>()->setTrigger(true);
    steps(30);
    // A resting crate has its centre at 1.0, so a height below 0.5 means it has sunk into ground
    // that no longer holds it.
    EXPECT_LT(crate.transform().position().y, 0.5f);
}

TEST_F(CollisionEventTest, BodiesThatLeftTheWorldWhileTouchingPartUnheard) {
    GameObject& hidden = dropped(0.0f, "hidden");
    GameObject& doomed = dropped(0.0f, "doomed");
    // The second crate is moved to x = 5 so that the two touch the ground but not each other.
    doomed.transform().setPosition({5.0f, 1.0f, 0.0f});
    steps(20);
    ASSERT_EQ(groundEars->heard.size(), 2u);
    hidden.setActive(false);
    engine->destroy(doomed);
    steps(20);
    // Switching off and destroying end a touch without an exit call to the side that stays. Code
    // that counts touches cannot rely on the exit hook alone.
    EXPECT_TRUE(groundEars->events.empty());
}
