/*
 * Checks when the gun fires, where its bullet goes and how the shot shakes the view. GunTest plays
 * a real level: its play phase starts a delay in game time, after which a bullet object appears
 * and flies toward negative x. Tests of the delay must reach that phase first, while fireNow
 * starts a shot without it. BulletTest instead builds lone components in a bare engine to check
 * the thrust and the bounds of the random delay.
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/Bullet.h"
#include "combat/Shooting.h"
#include "core/DrawList.h"
#include "core/Rigidbody.h"
#include "core/SphereCollider.h"
#include "tests/shipped/LevelPlayFixture.h"

class GunTest : public LevelPlayFixture {
protected:
    // Level 0 of world 0 up to the moment its play phase starts.
    void startPlay() {
        enterLevel(0, 0);
        untilObjective();
        press("displayTimerScript");
    }
};

TEST_F(GunTest, TheGunFiresOnceAfterItsDelayTowardNegativeX) {
    startPlay();
    EXPECT_EQ(Shooting::sh(*engine)->delaytime, 2.0f);
    // Stops 0.05 s short of the 2 s delay; the 0.1 s that follows ends 0.05 s past it.
    runSeconds(1.95);
    EXPECT_EQ(find("Bullet"), nullptr);
    runSeconds(0.1);
    GameObject* bullet = find("Bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->activeInHierarchy());
    EXPECT_LT(bullet->get<Rigidbody>()->velocity().x, -1.0f);
    const glm::vec3 at = bullet->transform().position();
    EXPECT_NEAR(at.y, 1.2f, 0.05f) << "from the muzzle";
    // The bullet is at most about 0.05 s old here, so it must still be far out on the gun's side.
    EXPECT_GT(at.x, 10.0f);
    int shots = 0;
    for (const auto& event : audio.eventsOf("aud")) shots += event.clip == "gun_shot";
    EXPECT_EQ(shots, 1);

    runSeconds(0.3);
    EXPECT_LT(find("Bullet")->transform().position().x, at.x) << "it flies toward the target";
}

// The shot shakes the picture for a moment; the camera object itself never moves for it.
TEST_F(GunTest, TheShotShakesTheDrawnCameraForAMoment) {
    startPlay();
    input.setMove({0.0f, 0.0f});
    const auto offset = [this] {
        const GameObject* camera = find("playerCamera");
        // The drawn position minus the object's own leaves the shake alone, even if the camera
        // follows the player.
        return glm::distance(engine->drawList().camera.value().position,
                             camera->transform().position());
    };
    runSeconds(1.95);
    EXPECT_LT(offset(), 1e-4f);
    float largest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        frames(1);
        // A shake can pass near zero in any single frame, so the largest offset over the frames
        // around the shot is kept.
        largest = std::max(largest, offset());
    }
    EXPECT_GT(largest, 0.03f);
    runSeconds(0.5);
    EXPECT_LT(offset(), 1e-4f) << "and settles";
}

TEST_F(GunTest, AMuzzleFacingPositiveXStillThrowsTowardNegativeX) {
    enterLevel(0, 0);
    find("gun")->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    Shooting::sh(*engine)->delaytime = 0.0f;
    Shooting::sh(*engine)->fireNow();
    frames(1);
    EXPECT_LT(find("Bullet")->get<Rigidbody>()->velocity().x, -1.0f);
}

TEST_F(GunTest, PauseStretchesTheDelay) {
    startPlay();
    // At this scale the 2 s delay would take 2 / 0.01 = 200 real seconds.
    engine->time().setTimeScale(0.01f);
    runSeconds(10.0);
    EXPECT_EQ(find("Bullet"), nullptr) << "10 s at a hundredth of speed is 0.1 s of game time";
}

class BulletTest : public EngineFixture {};

TEST_F(BulletTest, ThrustPushesAlongTheBulletsOwnForwardEveryFrame) {
    // Zero thrust is the control: with gravity off, nothing else may move the bullet.
    for (const float thrust : {0.0f, 30.0f}) {
        GameObject& shot = object("Bullet");
        shot.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // forward along +x
        shot.add<SphereCollider>(0.1f);
        shot.add<Rigidbody>().setUseGravity(false);
        shot.add<Bullet>().thrust = thrust;
        steps(10);
        const glm::vec3 velocity = shot.get<Rigidbody>()->velocity();
        if (thrust == 0.0f) {
            EXPECT_FLOAT_EQ(velocity.x, 0.0f);
        } else {
            EXPECT_GT(velocity.x, 1.0f);
            EXPECT_NEAR(velocity.z, 0.0f, 1e-3f);
        }
        // Removed, with a frame to take effect, before the next round puts another bullet in the
        // same place.
        engine->destroy(shot);
        frames(1);
    }
}

TEST_F(BulletTest, AGunWhoseBoundsAreTheWrongWayRoundSwapsThemWithAnErrorLine) {
    auto& gun = object("gun").add<Shooting>();
    // Set before the first frame, in which the gun swaps the bounds and draws its delay; the delay
    // must lie between the corrected 3 and 5.
    gun.min = 5.0f;
    gun.max = 3.0f;
    frames(1);
    EXPECT_EQ(gun.min, 3.0f);
    EXPECT_EQ(gun.max, 5.0f);
    EXPECT_THAT(gun.delaytime, testing::AllOf(testing::Ge(3.0f), testing::Le(5.0f)));
    EXPECT_THAT(logSink.errors(), testing::ElementsAre(testing::HasSubstr("swapping the bounds")));
}
