// Contact damage: the tags, the ten-second cooldown, collision, trigger and continuous modes, the
// target sparing a dashing player, and no damage at all once the finishing sequence has passed
// its first second.

#include <algorithm>

#include "combat/CharacterHealth.h"
#include "combat/ContactDamage.h"
#include "combat/PlayerCollision.h"
#include "combat/Ragdoll.h"
#include "combat/RunnerController.h"
#include "combat/forceAddition.h"
#include "core/Contact.h"
#include "tests/headless/EngineFixture.h"
#include "tests/shipped/ShippedCharacters.h"

// Calls the contact handlers of one hazard directly on one victim, so no colliders have to meet.
// Health starts at 100 and a hit costs 10, which lets each test read the number of hits from the
// health left.
class ContactDamageTest : public EngineFixture {
protected:
    ContactDamageTest() {
        victim.setTag("Player");
        victim.add<CharacterHealth>().maxHealth = 100.0f;
        runner = &victim.add<RunnerController>();
        handler = &victim.add<PlayerCollision>();
        damage.useCollisions = true;
        damage.tags = {"Player"};
        damage.damage = 10.0f;
        // The settings above are in place before this first frame, in which the components start.
        frames(1);
    }
    // This is a collision entry whatever mode the hazard is in; the mode tests rely on that to
    // send the wrong kind of contact.
    void touch() { damage.onCollisionEnter(Contact(victim, {victim.transform().position()})); }
    float health() { return victim.get<CharacterHealth>()->health(); }
    void runFor(double seconds) {
        // The cast drops any part of a frame, so a run can end slightly early. The tests therefore
        // stay clear of the ten-second edge, for instance 9.9 s and then 0.2 s more.
        frames(static_cast<std::int64_t>(seconds * 1e9 / static_cast<double>(kFrameNanos)));
    }

    // Members are initialised in this order and before the constructor's body, which uses both
    // victim and damage.
    GameObject& victim = object("Player");
    RunnerController* runner = nullptr;
    PlayerCollision* handler = nullptr;
    ContactDamage& damage = object("hazard").add<ContactDamage>();
};

TEST_F(ContactDamageTest, OneHitThenTenSecondsOfNothingForAnyBody) {
    touch();
    EXPECT_FLOAT_EQ(health(), 90.0f);
    EXPECT_TRUE(damage.durationActive);
    runFor(9.9);
    touch();
    EXPECT_FLOAT_EQ(health(), 90.0f);
    runFor(0.2);
    touch();
    EXPECT_FLOAT_EQ(health(), 80.0f);
}

struct NoDamage {
    const char* name;
    // Takes the plain fixture because the refusal fixture is declared later and itself needs this
    // type as its parameter.
    std::function<void(ContactDamageTest&, ContactDamage&)> setUp;
};

class ContactDamageRefusalTest : public ContactDamageTest,
                                 public testing::WithParamInterface<NoDamage> {
public:
    // The case lambdas are not members of the fixture and cannot reach its protected fields, so
    // these two accessors are public.
    RunnerController& dashing() { return *runner; }
    PlayerCollision& contact() { return *handler; }
};

const NoDamage kNoDamage[] = {
    {"tagNotListed", [](ContactDamageTest&, ContactDamage& d) { d.tags = {"box"}; }},
    {"collisionsOff", [](ContactDamageTest&, ContactDamage& d) { d.useCollisions = false; }},
    {"targetTouchedByADashingPlayer",
     [](ContactDamageTest& test, ContactDamage& d) {
         // Both flags are needed for the refusal: with itspresident alone the player is hurt, as a
         // later test shows. The downcast holds because DealsNothing, the one caller, passes a
         // ContactDamageRefusalTest.
         d.itspresident = true;
         static_cast<ContactDamageRefusalTest&>(test).dashing().moveforwd = true;
     }},
    {"afterTheWin",
     [](ContactDamageTest& test, ContactDamage&) {
         static_cast<ContactDamageRefusalTest&>(test).contact().win = true;
     }},
};

TEST_P(ContactDamageRefusalTest, DealsNothing) {
    GetParam().setUp(*this, damage);
    touch();
    EXPECT_FLOAT_EQ(health(), 100.0f);
    // A refused contact must not start the cooldown, or it would shield the victim from the next
    // hit that is allowed.
    EXPECT_FALSE(damage.durationActive);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactDamageRefusalTest, testing::ValuesIn(kNoDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// How a body starts and stops touching in each mode.
struct Touching {
    const char* name;
    bool collisions;
    // Pointers to the handlers let one test body run for collisions and triggers alike.
    void (ContactDamage::*enter)(const Contact&);
    void (ContactDamage::*exit)(GameObject&);
};

class ContactDamageModeTest : public ContactDamageTest,
                              public testing::WithParamInterface<Touching> {
protected:
    ContactDamageModeTest() {
        // Runs after the base constructor, which switched collisions on, and leaves exactly one of
        // the two modes active.
        damage.useCollisions = GetParam().collisions;
        damage.useTriggers = !GetParam().collisions;
    }
    void enter() { (damage.*GetParam().enter)(Contact(victim, {})); }
    void leave() { (damage.*GetParam().exit)(victim); }
    // The other kind of contact, which this mode ignores.
    void enterTheOtherWay() {
        if (GetParam().collisions) {
            damage.onTriggerEnter(Contact(victim, {}));
        } else {
            touch();
        }
    }
};

const Touching kTouching[] = {
    {"collision", true, &ContactDamage::onCollisionEnter, &ContactDamage::onCollisionExit},
    {"trigger", false, &ContactDamage::onTriggerEnter, &ContactDamage::onTriggerExit},
};

TEST_P(ContactDamageModeTest, HurtsOnItsOwnKindOfContactOnly) {
    enterTheOtherWay();
    EXPECT_FLOAT_EQ(health(), 100.0f);
    enter();
    EXPECT_FLOAT_EQ(health(), 90.0f);
    leave();
    runFor(10.1);
    EXPECT_FLOAT_EQ(health(), 90.0f) << "one hit, without continuous damage";
}

TEST_P(ContactDamageModeTest, ContinuousDamageRepeatsEachCooldownUntilParting) {
    damage.continuousDamage = true;
    enter();
    EXPECT_FLOAT_EQ(health(), 100.0f) << "nothing as the touch begins";
    EXPECT_FALSE(damage.durationActive);
    frames(1);
    EXPECT_FLOAT_EQ(health(), 90.0f) << "the touch lasted a frame";
    runFor(9.9);
    EXPECT_FLOAT_EQ(health(), 90.0f);
    runFor(0.2);
    EXPECT_FLOAT_EQ(health(), 80.0f);
    enter();
    runFor(10.0);
    // The hits fall just after 0, 10 and 20 s of touching, and this is about 20.1 s: 100 - 3 * 10
    // = 70. A second entry counted separately would have taken more.
    EXPECT_FLOAT_EQ(health(), 70.0f) << "touching again while touching is no extra hit";
    leave();
    runFor(30.0);
    EXPECT_FLOAT_EQ(health(), 70.0f);
    EXPECT_FALSE(damage.durationActive);
}

TEST_P(ContactDamageModeTest, ContinuousDamageRefusedForAWhileHitsOnceItMayAgain) {
    damage.continuousDamage = true;
    damage.itspresident = true;
    enter();
    runner->moveforwd = true;
    // Longer than one cooldown on purpose: if refusals started cooldowns at 0 and 10 s, the second
    // would still be running at 12 and would hold back the hit expected below.
    runFor(12.0);
    EXPECT_FLOAT_EQ(health(), 100.0f) << "spared while dashing";
    runner->moveforwd = false;
    frames(2);
    EXPECT_FLOAT_EQ(health(), 90.0f) << "hit as soon as the dash is over";
    runFor(9.9);
    EXPECT_FLOAT_EQ(health(), 90.0f) << "and then a whole cooldown again";
    runFor(0.2);
    EXPECT_FLOAT_EQ(health(), 80.0f);
}

TEST_P(ContactDamageModeTest, ContinuousDamageSparesABodyThatLeftTheWorld) {
    damage.continuousDamage = true;
    enter();
    frames(1);
    // The victim goes inactive without any exit call, so the hazard has to drop the touch by
    // itself. Coming back does not resume it: 20 s more bring no hit.
    victim.setActive(false);
    runFor(10.1);
    victim.setActive(true);
    runFor(20.0);
    EXPECT_FLOAT_EQ(health(), 90.0f);
}

TEST_P(ContactDamageModeTest, ContinuousDamageSparesATouchThatEndsAsItBegins) {
    damage.continuousDamage = true;
    enter();
    // No frame runs between entry and exit, and continuous damage is dealt in frames, so the touch
    // ends before its first hit.
    leave();
    runFor(12.0);
    EXPECT_FLOAT_EQ(health(), 100.0f);
    EXPECT_FALSE(damage.durationActive);
}

INSTANTIATE_TEST_SUITE_P(Modes, ContactDamageModeTest, testing::ValuesIn(kTouching),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactDamageTest, TheTargetHurtsAPlayerWhoIsNotDashing) {
    damage.itspresident = true;
    touch();
    EXPECT_FLOAT_EQ(health(), 90.0f);
}

TEST_F(ContactDamageTest, DeathStopsTheController) {
    damage.damage = 100.0f;
    touch();
    EXPECT_TRUE(victim.get<CharacterHealth>()->dead());
    input.pressRoll();
    // Cleared just before the frame, so that only lines written after the death and the roll press
    // are searched.
    logSink.clear();
    frames(1);
    EXPECT_FALSE(logSink.contains("StopeMove")) << "a dead character asks for no roll";
}

TEST_F(ContactDamageTest, ADyingCharacterLeavesItsDeadBodyWhereItStood) {
    // Away from the origin, so a body left at the default position would fail the check below.
    victim.transform().setPosition({2.0f, 0.0f, -1.0f});
    victim.get<CharacterHealth>()->deadBody = makeDeadBodyPrefab(
        {"dead", Colour::white()}, testCombatTuning().ragdoll, DeadBodyKind::Fallen);
    damage.damage = 100.0f;
    touch();
    EXPECT_FALSE(victim.activeSelf());
    const auto& objects = engine->objects();
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [](const auto& object) { return object->name() == "fallen"; });
    ASSERT_NE(found, objects.end());
    const GameObject* fallen = found->get();
    EXPECT_EQ(fallen->transform().position(), glm::vec3(2.0f, 0.0f, -1.0f));
    EXPECT_EQ(fallen->children().size(), 11u);
    EXPECT_EQ(fallen->get<forceAddition>(), nullptr) << "only a shot body is pushed";
    EXPECT_NE(fallen->get<Ragdoll>(), nullptr);
}
