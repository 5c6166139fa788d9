// What the level's bodies sound like: the player's steps by speed and its roll, a pushed box's
// scrape, and each effect of the shot: the gun, the bullet passing close, what it hits and the
// blood or sparks it leaves.

#include <algorithm>
#include <functional>

#include "combat/BulletDemage.h"
#include "combat/RunnerController.h"
#include "combat/Shooting.h"
#include "tests/doubles/AudioEvents.h"
#include "tests/shipped/CombatLevelFixture.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CombatSoundsTest : public CombatLevelFixture {
protected:
    std::vector<std::string> playerSounds() { return audioEvents(audio, player().path()); }
    std::vector<std::string> levelSounds() { return audioEvents(audio, "aud"); }
    // Steps heard over `seconds` with the stick held at `stick`.
    std::vector<std::string> stepsWhileHeld(glm::vec2 stick, double seconds) {
        input.setMove(stick);
        runSeconds(0.5);  // up to speed
        const std::size_t before = playerSounds().size();
        runSeconds(seconds);
        const std::vector<std::string> all = playerSounds();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    GameObject& bullet(glm::vec3 at) {
        GameObject& shot = engine->instantiate(Shooting::sh(*engine)->Bullet, at,
                                               Transform::fromEuler({0.0f, -90.0f, 0.0f}));
        shot.get<Rigidbody>()->setKinematic(true);
        frames(1);
        return shot;
    }
};

TEST_F(CombatSoundsTest, StepsComeFasterAndHarderWithSpeedAndStopWithTheCharacter) {
    const std::vector<std::string> walking = stepsWhileHeld({0.3f, 0.0f}, 3.0);
    // Half as long: the arena ends before a longer run would.
    const std::vector<std::string> running = stepsWhileHeld({-1.0f, 0.0f}, 1.5);
    EXPECT_THAT(walking, Each("oneshot footstep_walk"));
    EXPECT_THAT(running, Each("oneshot footstep_run"));
    EXPECT_GE(walking.size(), 3u);
    EXPECT_GT(2.0 * static_cast<double>(running.size()), 1.4 * static_cast<double>(walking.size()))
        << "more steps a second at full speed";

    input.setMove({0.0f, 0.0f});
    runSeconds(1.0);
    const std::size_t stopped = playerSounds().size();
    runSeconds(1.0);
    EXPECT_EQ(playerSounds().size(), stopped) << "no steps standing still";
}

TEST_F(CombatSoundsTest, AnAcceptedRollWhooshesOnce) {
    input.pressRoll();
    frames(2);
    input.pressRoll();  // refused: already rolling
    runSeconds(0.5);
    EXPECT_EQ(std::ranges::count(playerSounds(), "oneshot roll"), 1);
}

TEST_F(CombatSoundsTest, APushedBoxScrapesWhileItSlidesAndFallsSilentWhenItStops) {
    GameObject* box = find("box");
    ASSERT_NE(box, nullptr) << "the first level of the test content has a box";
    box->get<Rigidbody>()->setVelocity({2.0f, 0.0f, 0.0f});
    frames(2);
    EXPECT_THAT(audioEvents(audio, box->path()), ElementsAre("play box_scrape loop"));
    runSeconds(3.0);
    EXPECT_THAT(audioEvents(audio, box->path()), ElementsAre("play box_scrape loop", "stop"));
}

TEST_F(CombatSoundsTest, EachEffectOfTheShotSoundsOnceAsItHappens) {
    struct Case {
        const char* name;
        std::function<void()> happen;
        // Every sound the level's source and the effects make meanwhile, each "source: event".
        std::vector<std::string> heard;
    };
    const glm::vec3 feet = player().transform().position();
    const Case cases[] = {
        {"the gun fires",
         [&] {
             Shooting::sh(*engine)->delaytime = 0.0f;
             Shooting::sh(*engine)->fireNow();
             frames(2);
             find("Bullet")->setActive(false);
         },
         {"aud: oneshot gun_shot", "aud: oneshot shot_rumble"}},
        {"the bullet passes close by the player",
         [&] {
             GameObject& far = bullet(feet + glm::vec3(6.0f, 1.0f, 0.0f));
             frames(2);
             far.transform().setPosition(feet + glm::vec3(1.0f, 1.0f, 0.5f));
             frames(3);
             far.setActive(false);
         },
         {"aud: oneshot bullet_whiz"}},
        {"it strikes a box",
         [&] {
             touch(*bullet({3.0f, 1.2f, 0.0f}).get<BulletDemage>(), *find("box"));
         },
         {"aud: oneshot bullet_hit_box", "bulletImpact: play bullet_sparks"}},
        {"it hits the player",
         [&] {
             touch(*bullet({3.0f, 1.2f, 0.0f}).get<BulletDemage>(), player());
         },
         {"aud: oneshot player_hit", "aud: oneshot death", "bloodParticles: play blood_splatter"}},
        {"it hits the target",
         [&] {
             touch(*bullet({3.0f, 1.2f, 0.0f}).get<BulletDemage>(), target());
         },
         {"aud: oneshot bullet_hit_body", "aud: oneshot death",
          "bloodParticles: play blood_splatter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)audio.takeEvents();
        c.happen();
        // A moment on (before the first outcome's screen counts its coins): a renewed effect
        // must not sound again.
        frames(20);
        std::vector<std::string> heard;
        for (const char* source : {"aud", "bloodParticles", "bulletImpact"}) {
            for (const std::string& event : audioEvents(audio, source))
                heard.push_back(std::string(source) + ": " + event);
        }
        EXPECT_THAT(heard, testing::UnorderedElementsAreArray(c.heard));
    }
}
