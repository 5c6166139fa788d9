// The ragdoll's push and freeze, its settling routine, and the small effect behaviours: the
// blood spawner, the light fade and the post that takes a box's contact damage away.

#include "combat/ContactDamage.h"
#include "combat/DestroyScript.h"
#include "combat/PlayerCollision.h"
#include "combat/Ragdoll.h"
#include "combat/csLightIntancityControl.h"
#include "combat/csPrefebMake.h"
#include "combat/forceAddition.h"
#include "core/Animator.h"
#include "core/BoxCollider.h"
#include "core/Contact.h"
#include "core/FigureBones.h"
#include "core/Light.h"
#include "core/Rigidbody.h"
#include "core/Time.h"
#include "core/Visual.h"
#include "tests/headless/EngineFixture.h"
#include "tests/shipped/ShippedCharacters.h"

class RagdollAndEffectsTest : public EngineFixture {
protected:
    // Two floating parts, so only the push moves them.
    std::vector<Ref<Rigidbody>> floatingParts(GameObject& figure) {
        std::vector<Ref<Rigidbody>> parts;
        for (float x : {0.0f, 2.0f}) {
            GameObject& part = engine->createObject("part", &figure);
            // The cubes are half a unit wide and two units apart, so they cannot touch, and with
            // gravity off a part's velocity shows the push alone.
            part.transform().setPosition({x, 5.0f, 0.0f});
            part.add<BoxCollider>(glm::vec3(0.5f));
            auto& body = part.add<Rigidbody>();
            body.setMass(2.0f);
            body.setUseGravity(false);
            parts.emplace_back(body);
        }
        return parts;
    }
    void runFor(double seconds) {
        // The cast drops a part of a frame, so a run ends on a whole frame at or just before the
        // time asked for. The checks therefore keep some distance from the moment they test.
        frames(static_cast<std::int64_t>(seconds * 1e9 / static_cast<double>(kFrameNanos)));
    }
    int count(const std::string& name) {
        int found = 0;
        // The comparison adds 1 for an object whose name matches exactly and 0 for another.
        for (const auto& object : engine->objects()) found += object->name() == name;
        return found;
    }
};

// One way the freeze can come about. realSeconds is the unscaled time from the push to the freeze,
// so it depends on both the kind of death and the time scale.
struct Freeze {
    const char* name;
    bool bulletHit;
    float timeScale;
    double realSeconds;
};

// A bullet hit takes two seconds and a plain death one. The delay runs on scaled time: at a scale
// of 0.4, one game second lasts 1 / 0.4 = 2.5 real seconds.
const Freeze kFreezes[] = {
    {"bulletHit", true, 1.0f, 2.0},
    {"plain", false, 1.0f, 1.0},
    {"plainInSlowMotion", false, 0.4f, 2.5},
};

class RagdollFreezeTest : public RagdollAndEffectsTest,
                          public testing::WithParamInterface<Freeze> {};

TEST_P(RagdollFreezeTest, PushedOnceThenFrozenAndNormalSpeedBack) {
    engine->time().setTimeScale(GetParam().timeScale);
    GameObject& figure = object("dead");
    auto& push = figure.add<forceAddition>();
    // The fields are filled in after add and before the first frame, because the push is made
    // during that frame and needs its parts by then.
    push.parts = floatingParts(figure);
    push.BulletHit = GetParam().bulletHit;
    frames(1);
    for (const auto& part : push.parts) EXPECT_NEAR(part->velocity().x, -10.0f, 0.01f);
    // Asking again must change nothing: a second push of the same strength would bring the speed
    // to about -20.
    push.foceAdd();
    frames(1);
    EXPECT_NEAR(push.parts[0]->velocity().x, -10.0f, 0.01f) << "pushed once only";

    // Two frames have already run, about 0.03 s, so this check falls roughly 0.07 s before the
    // freeze and the next one about 0.08 s after it.
    runFor(GetParam().realSeconds - 0.1);
    EXPECT_FALSE(push.parts[1]->isKinematic());
    EXPECT_FLOAT_EQ(engine->time().timeScale(), GetParam().timeScale);
    runFor(0.15);
    for (const auto& part : push.parts) EXPECT_TRUE(part->isKinematic());
    // The freeze also ends slow motion. For the cases that began at a scale of 1 this shows that
    // the scale was left there.
    EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RagdollFreezeTest, testing::ValuesIn(kFreezes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RagdollAndEffectsTest, TheSettlingRoutineRunsOnlyBeforeThePlayerReachedTheGround) {
    auto& handler = object("Player").add<PlayerCollision>();
    frames(1);
    // Both rounds share one handler and differ just in its flag, which is set before switchOn. The
    // figure is new in each round, so a part frozen in the first cannot pass for one in the
    // second.
    for (const bool onEarth : {false, true}) {
        SCOPED_TRACE(onEarth ? "on earth" : "not yet");
        handler.onEarth = onEarth;
        GameObject& figure = object("ragdoll");
        auto& ragdoll = figure.add<Ragdoll>();
        ragdoll.parts = floatingParts(figure);
        ragdoll.switchOn();
        // Slightly more than two seconds, enough for the routine to have made the parts kinematic
        // if it ran. With onEarth set they must still be moving bodies.
        runFor(2.1);
        EXPECT_EQ(ragdoll.parts[0]->isKinematic(), !onEarth);
    }
}

TEST_F(RagdollAndEffectsTest, TheDeadBodyHoldsTogetherAndFallsToTheGround) {
    GameObject& ground = object("ground");
    // A slab 1 unit thick centred at -0.5 has its top at y = 0, the height at which the body is
    // placed.
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.add<BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
    RagdollContent content = testCombatTuning().ragdoll;
    GameObject& dead = engine->instantiate(
        makeDeadBodyPrefab({"dead", Colour::white()}, content, DeadBodyKind::Shot), {0, 0, 0},
        {1, 0, 0, 0});
    EXPECT_EQ(dead.children().size(), 11u);
    // Just short of the two seconds at which a body that was shot freezes, so the fall is judged
    // while the parts still move. The 0.2 s further down carries it past that point.
    runFor(1.9);
    const auto part = [&](const char* name) { return dead.child(name)->transform().position(); };
    EXPECT_LT(part("head").y, 1.0f) << "it fell";
    EXPECT_LT(part("head").x, -0.3f) << "pushed toward negative x";
    // Neighbouring parts have to stay within reach of each other. If a joint let go during the
    // push and fall, the centres would drift beyond these limits.
    EXPECT_LT(glm::distance(part("head"), part("torso")), 0.6f);
    EXPECT_LT(glm::distance(part("lowerLegLeft"), part("upperLegLeft")), 0.6f);
    EXPECT_LT(glm::distance(part("lowerArmRight"), part("upperArmRight")), 0.5f);
    runFor(0.2);
    EXPECT_TRUE(dead.child("head")->get<Rigidbody>()->isKinematic()) << "frozen at two seconds";
}

TEST_F(RagdollAndEffectsTest, TheDeadBodyIsTheCharactersOwnFigureAndStartsInItsPose) {
    const FigureContent character{"dancer", Colour::red()};
    GameObject& living = object("living");
    living.transform().setPosition({3.0f, 0.0f, 1.0f});
    addCharacterVisual(living, character);
    living.add<Animator>(std::vector<std::string>{"dance"}).play("dance");
    // Twenty frames take the dance well away from its first pose, so a ragdoll that began in a
    // rest pose would show up in the comparison below.
    frames(20);
    // Taken before leaveDeadBody, which switches the living figure off and puts the dead one in
    // its place.
    const auto before = figureBones(living);
    GameObject& dead = leaveDeadBody(
        makeDeadBodyPrefab(character, testCombatTuning().ragdoll, DeadBodyKind::Fallen), living,
        living.transform().rotation());
    EXPECT_FALSE(living.activeSelf());
    ASSERT_NE(dead.get<Visual>(), nullptr);
    EXPECT_EQ(dead.get<Visual>()->character->mesh, living.get<Visual>()->character->mesh)
        << "one body for the figure and its ragdoll";
    // Every bone where it was: the arms up over the head, no jump to a rest pose.
    const auto after = figureBones(dead);
    for (const Bone bone : allBones()) {
        // Column 3 of a bone's matrix is its translation, so positions are compared and rotations
        // are not.
        EXPECT_LT(
            glm::distance(glm::vec3(after[index(bone)][3]), glm::vec3(before[index(bone)][3])),
            1e-3f)
            << boneName(bone);
    }
}

TEST_F(RagdollAndEffectsTest, ASpawnerWithoutALifetimeKeepsItsFirstCopy) {
    GameObject& spawner = object("bloodParticles");
    spawner.transform().setPosition({1.0f, 2.0f, 3.0f});
    spawner.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    // The builder adds nothing, so the copy is found by the prefab's name alone. DeadTime keeps
    // its default here, and the first copy is still the one present after three seconds.
    spawner.add<csPrefebMake>().MakePrefeb = Prefab("effect", [](GameObject&) {});
    runFor(3.0);
    ASSERT_EQ(count("effect"), 1);
    GameObject& copy = *spawner.child("effect");
    EXPECT_NEAR(glm::distance(copy.transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    // The spawner is turned by 45 degrees so that a copy which took over its angles would read 45
    // here instead of 0.
    EXPECT_NEAR(copy.transform().eulerAngles().y, 0.0f, 1e-3f) << "no rotation of its own";
}

TEST_F(RagdollAndEffectsTest, ASpawnerWithALifetimeReplacesEachCopyAsItExpires) {
    int made = 0;
    auto& spawner = object("bloodParticles").add<csPrefebMake>();
    spawner.MakePrefeb = Prefab("effect", [&made](GameObject&) { ++made; });
    spawner.DeadTime = 0.5f;
    // Stops just before the first copy expires at 0.5 s, when exactly one has been built.
    runFor(0.45);
    EXPECT_EQ(made, 1);
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        // Checked after each single frame, so an old copy that overlapped its replacement even
        // briefly would be caught.
        EXPECT_LE(count("effect"), 1);
    }
    // The run is now about 2.45 s old. Copies expired near 0.5, 1.0, 1.5 and 2.0 s, which makes
    // four replacements, and the next is due at about 2.5 s.
    EXPECT_EQ(made, 1 + 4) << "two more seconds at half a second each";
}

// Switched off, the spawner's delayed destruction ends with it; switched on again, it schedules
// the present copy's destruction anew rather than keeping it for good.
TEST_F(RagdollAndEffectsTest, ASpawnerSwitchedOffAndOnKeepsReplacingItsCopies) {
    int made = 0;
    // The local name hides the fixture's own object method, hence the call through this.
    GameObject& object = this->object("bloodParticles");
    auto& spawner = object.add<csPrefebMake>();
    spawner.MakePrefeb = Prefab("effect", [&made](GameObject&) { ++made; });
    spawner.DeadTime = 0.5f;
    // The switch-off comes at 0.2 s, while the destruction due at 0.5 s is still waiting.
    runFor(0.2);
    object.setActive(false);
    frames(1);
    object.setActive(true);
    runFor(2.0);
    // Counted from the switch-on, expiries fall near 0.5, 1.0, 1.5 and 2.0 s. The last lies on the
    // edge of the run, so three replacements are required and a fourth is allowed.
    EXPECT_GE(made, 1 + 3) << "the copy is still replaced every half second";
    EXPECT_LE(count("effect"), 1);
}

TEST_F(RagdollAndEffectsTest, TheLightHoldsForItsDelayThenFadesToZero) {
    GameObject& flash = object("muzzleFlash");
    auto& light = flash.add<Light>();
    light.intensity = 2.0f;
    flash.add<csLightIntancityControl>()._light = light;
    // Ends just inside the half-second hold, where the intensity must still be exactly what was
    // set.
    runFor(0.48);
    EXPECT_FLOAT_EQ(light.intensity, 2.0f);
    runFor(1.0);
    // About 1.48 s in, the fade has run for nearly one second and taken the light from 2 to about
    // 1.
    EXPECT_NEAR(light.intensity, 1.0f, 0.05f);
    runFor(1.5);
    // At that pace it reaches zero near 2.5 s. The run goes on to about 2.98 s and the comparison
    // is exact, so the fade must stop at zero and not go below it.
    EXPECT_EQ(light.intensity, 0.0f);
}

TEST_F(RagdollAndEffectsTest, APostTakesContactDamageOffTheBoxesThatTouchIt) {
    auto& post = object("DestroyScript").add<DestroyScript>();
    GameObject& box = object("box");
    box.setTag("box");
    box.add<ContactDamage>();
    GameObject& plain = object("guard");
    plain.add<ContactDamage>();
    GameObject& bare = object("box");
    bare.setTag("box");
    // The handler is called directly with contacts that carry no points, so no physics takes part.
    // The three cover a tagged box with the component, an untagged object with it, and a tagged
    // box without it.
    for (GameObject* touched : {&box, &plain, &bare}) post.onCollisionEnter(Contact(*touched, {}));
    // Gives a removal that waits for the end of the frame time to take effect.
    frames(1);
    EXPECT_EQ(box.get<ContactDamage>(), nullptr);
    EXPECT_NE(plain.get<ContactDamage>(), nullptr);
    EXPECT_EQ(bare.components().size(), 0u);
}
