// What a bullet does to what it hits: the target (dead body, failure), the player or a box
// (completion), anything else (nothing), and the outcome asked for only while none is under way.

#include "combat/BulletDemage.h"
#include "combat/Shooting.h"
#include "combat/forceAddition.h"
#include "core/Light.h"
#include "tests/doubles/AudioEvents.h"
#include "tests/shipped/CombatLevelFixture.h"

using testing::Contains;
using testing::Not;

// Spawns bullets by hand and names what each one strikes through touch, so a test needs no aim;
// only the last test lets the gun and the physics bring bullet and target together.
class BulletImpactTest : public CombatLevelFixture {
protected:
    // A bullet of the level's gun, started, 3 units in front of the target.
    BulletDemage& fire() {
        // Yaw 90 faces +x, so -90 points the bullet along -x, from x = 3 back toward the target.
        GameObject& shot = engine->instantiate(Shooting::sh(*engine)->Bullet, {3.0f, 1.2f, 0.0f},
                                               Transform::fromEuler({0.0f, -90.0f, 0.0f}));
        // Made kinematic before the first frame runs, or gravity and other forces could carry it
        // off before the test touches anything.
        shot.get<Rigidbody>()->setKinematic(true);
        frames(1);
        return *shot.get<BulletDemage>();
    }
    // Counts by exact name, so an effect spawned twice shows as 2, which a lookup by find could
    // not tell from one.
    int copiesOf(const std::string& name) {
        int count = 0;
        for (const auto& object : engine->objects()) count += object->name() == name;
        return count;
    }
    bool deathSoundPlayed() {
        // Only the last event counts, so call this straight after the touch, before another sound
        // follows. The empty check comes first because back() on an empty vector is undefined.
        return !audioEvents(audio, "aud").empty() &&
               audioEvents(audio, "aud").back() == "oneshot death";
    }
};

TEST_F(BulletImpactTest, HittingTheTargetLeavesADeadBodyAndFailsTheLevel) {
    BulletDemage& bullet = fire();
    GameObject& president = target();
    // Taken before the touch, since the body left behind is measured against the place where the
    // target stood.
    const glm::vec3 stood = president.transform().position();
    touch(bullet, president);

    EXPECT_TRUE(find("deadCamera")->activeSelf());
    EXPECT_TRUE(deathSoundPlayed());
    EXPECT_FALSE(president.activeSelf());
    EXPECT_FALSE(model().laser->activeSelf());
    EXPECT_TRUE(handler().hitter);
    EXPECT_EQ(copiesOf("bloodParticles"), 1);
    GameObject* dead = find("dead");
    ASSERT_NE(dead, nullptr);
    EXPECT_NEAR(glm::distance(dead->transform().position(), stood), 0.0f, 1e-4f);
    // The bullet was turned by -90 degrees, which reads back here as 360 - 90 = 270.
    EXPECT_NEAR(dead->transform().eulerAngles().y, 270.0f, 0.01f) << "turned like the bullet";
    EXPECT_TRUE(dead->get<forceAddition>()->BulletHit);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    runSeconds(2.1);
    EXPECT_TRUE(shown("failedScreen"));
}

TEST_F(BulletImpactTest, HittingThePlayerCompletesTheLevel) {
    BulletDemage& bullet = fire();
    touch(bullet, player());
    EXPECT_TRUE(deathSoundPlayed());
    EXPECT_EQ(copiesOf("bloodParticles"), 1);
    EXPECT_EQ(playing(player()), "Stagger") << "the player takes the hit";
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_FALSE(model().laser->activeSelf());
    runSeconds(2.1);
    EXPECT_TRUE(shown("completeScreen"));
    EXPECT_EQ(playing(player()), "Idle") << "and stands again";
}

TEST_F(BulletImpactTest, ABoxStopsTheBulletQuietlyAndCompletesTheLevel) {
    BulletDemage& bullet = fire();
    const glm::vec3 struck = bullet.gameObject().transform().position();
    touch(bullet, *find("box"));
    EXPECT_THAT(audioEvents(audio, "aud"), Not(Contains("oneshot death")));
    EXPECT_EQ(copiesOf("bloodParticles"), 0);
    const GameObject* sparks = find("bulletImpact");
    ASSERT_NE(sparks, nullptr) << "sparks and dust where the bullet struck";
    EXPECT_NEAR(glm::distance(sparks->transform().position(), struck), 0.0f, 1e-4f);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_FALSE(model().laser->activeSelf());
    runSeconds(2.1);
    EXPECT_TRUE(shown("completeScreen"));
}

TEST_F(BulletImpactTest, SparksFlyBackTheWayTheBulletCameHoweverItSpun) {
    BulletDemage& bullet = fire();
    Rigidbody& body = *bullet.gameObject().get<Rigidbody>();
    // A real flight this time: with gravity off and 30 units a second along -x, three frames give
    // the bullet a level path from which the sparks can take their direction.
    body.setKinematic(false);
    body.setUseGravity(false);
    body.setVelocity({-30.0f, 0.0f, 0.0f});
    frames(3);
    // Turned about by a graze on its way: the flight counts, not the bullet's own axes.
    bullet.gameObject().transform().setRotation(Transform::fromEuler({0.0f, 90.0f, 0.0f}));
    touch(bullet, *find("box"));
    const GameObject* sparks = find("bulletImpact");
    ASSERT_NE(sparks, nullptr);
    // After the turn to yaw 90 the bullet's own forward is +x. Sparks that copied its rotation
    // would give +1 here; following the velocity gives -1.
    EXPECT_NEAR(sparks->transform().forward().x, -1.0f, 1e-3f) << "turned as the bullet flew";
    const GameObject* flash = find("bulletImpact/flash");
    ASSERT_NE(flash, nullptr) << "the strike lights up round the box";
    EXPECT_GT(flash->get<Light>()->intensity, 0.0f);
    runSeconds(0.5);
    EXPECT_EQ(flash->get<Light>()->intensity, 0.0f) << "for a moment";
}

TEST_F(BulletImpactTest, AnythingElseIsPassedOver) {
    BulletDemage& bullet = fire();
    touch(bullet, *find("ground"));
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    EXPECT_TRUE(model().laser->activeSelf());
    EXPECT_FALSE(controller().performed);
}

TEST_F(BulletImpactTest, TheTargetShotAfterThePlayerReachedItStaysAComplete) {
    touch(handler(), target());
    touch(fire(), target());
    EXPECT_TRUE(handler().hitter);
    EXPECT_NE(find("dead"), nullptr);
    // The first scaled second lasts 2.5 real seconds at 0.4 speed and the next lasts one, so the
    // screen is due at about 3.5; running to 6 leaves time for a wrong one to show.
    runSeconds(6.0);
    EXPECT_TRUE(shown("completeScreen"));
    EXPECT_FALSE(shown("failedScreen"));
}

TEST_F(BulletImpactTest, ALateShotLeavesTheWinnerDancingWhereTheyStand) {
    // Index 0 picks "dance", which starts about 3.5 s after the touch and may be replaced two
    // seconds later. The shot at 4.0 and the check at 4.5 both fall within it.
    handler().ind = 0;
    touch(handler(), target());
    runSeconds(4.0);
    ASSERT_EQ(playing(player()), "dance");
    const glm::vec3 stood = player().transform().position();
    touch(fire(), player());
    EXPECT_TRUE(deathSoundPlayed()) << "the hit is still heard";
    runSeconds(0.5);
    EXPECT_EQ(playing(player()), "dance");
    EXPECT_LT(glm::distance(player().transform().position(), stood), 0.01f);
    EXPECT_TRUE(shown("completeScreen"));
}

TEST_F(BulletImpactTest, ASecondBulletOnThePlayerAfterTheTargetWasShotAsksForNothing) {
    touch(fire(), target());
    // Fired after the first hit has asked for the failure: this bullet still sounds and vanishes,
    // but must not bring up the completion as well.
    BulletDemage& second = fire();
    touch(second, player());
    EXPECT_TRUE(deathSoundPlayed());
    EXPECT_FALSE(second.gameObject().activeSelf());
    runSeconds(2.1);
    EXPECT_TRUE(shown("failedScreen"));
    EXPECT_FALSE(shown("completeScreen"));
}

TEST_F(BulletImpactTest, AFiredBulletHitsTheTargetThroughThePhysics) {
    Shooting::sh(*engine)->delaytime = 0.0f;
    Shooting::sh(*engine)->fireNow();
    runSeconds(2.0);
    EXPECT_TRUE(handler().hitter);
    EXPECT_FALSE(find("Bullet")->activeSelf());
}
