// What the level's bodies sound like: the player's steps by speed and its roll, a pushed box's
// scrape, the bullet passing close and going into a box or a body.

#include <algorithm>

#include "combat/BulletDemage.h"
#include "combat/RunnerController.h"
#include "combat/Shooting.h"
#include "tests/headless/AudioEvents.h"
#include "tests/shipped/CombatLevelFixture.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Sounds are read back as text events, filtered by the path of the object that makes them: steps
// and rolls on the player, bullet and death sounds on "aud", the scrape on the box itself.
class CombatSoundsTest : public CombatLevelFixture {
protected:
    std::vector<std::string> playerSounds() { return audioEvents(audio, player().path()); }
    std::vector<std::string> levelSounds() { return audioEvents(audio, "aud"); }
    // Steps heard over `seconds` with the stick held at `stick`.
    std::vector<std::string> stepsWhileHeld(glm::vec2 stick, double seconds) {
        input.setMove(stick);
        runSeconds(0.5);  // up to speed
        // Counted after the half second of speeding up, so the slower first steps are left out of
        // the result.
        const std::size_t before = playerSounds().size();
        runSeconds(seconds);
        // Each playerSounds() call returns a new vector, so one copy is kept for both iterators to
        // come from the same list.
        const std::vector<std::string> all = playerSounds();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    GameObject& bullet(glm::vec3 at) {
        GameObject& shot = engine->instantiate(Shooting::sh(*engine)->Bullet, at,
                                               Transform::fromEuler({0.0f, -90.0f, 0.0f}));
        // Kinematic, so physics does not carry the bullet off and it stays where the test puts it.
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
    // Running lasted 1.5 s against 3 s of walking, so its count is doubled to compare equal times.
    // With 3 walking steps the bar is 4.2, which takes at least 3 running steps.
    EXPECT_GT(2.0 * static_cast<double>(running.size()), 1.4 * static_cast<double>(walking.size()))
        << "more steps a second at full speed";

    input.setMove({0.0f, 0.0f});
    // The first second lets the character come to rest; only steps after it would break the rule.
    runSeconds(1.0);
    const std::size_t stopped = playerSounds().size();
    runSeconds(1.0);
    EXPECT_EQ(playerSounds().size(), stopped) << "no steps standing still";
}

TEST_F(CombatSoundsTest, AnAcceptedRollWhooshesOnce) {
    input.pressRoll();
    // The first roll must be under way before the second press, or there would be nothing to
    // refuse it.
    frames(2);
    input.pressRoll();  // refused: already rolling
    runSeconds(0.5);
    EXPECT_EQ(std::ranges::count(playerSounds(), "oneshot roll"), 1);
}

TEST_F(CombatSoundsTest, APushedBoxScrapesWhileItSlidesAndFallsSilentWhenItStops) {
    GameObject* box = find("box");
    ASSERT_NE(box, nullptr) << "the first level of the test content has a box";
    // Setting the velocity directly makes the box slide without the player having to push it.
    box->get<Rigidbody>()->setVelocity({2.0f, 0.0f, 0.0f});
    frames(2);
    EXPECT_THAT(audioEvents(audio, box->path()), ElementsAre("play box_scrape loop"));
    runSeconds(3.0);
    // The full list must match, so the loop may neither start again during the slide nor stop
    // twice.
    EXPECT_THAT(audioEvents(audio, box->path()), ElementsAre("play box_scrape loop", "stop"));
}

TEST_F(CombatSoundsTest, ABulletWhizzesPastThePlayerOnceAndSoundsLikeWhatItHits) {
    const glm::vec3 feet = player().transform().position();
    // Six units to the side is too far for a whiz, even after the frame that bullet() runs.
    GameObject& far = bullet(feet + glm::vec3(6.0f, 1.0f, 0.0f));
    EXPECT_THAT(levelSounds(), Not(Contains("oneshot bullet_whiz")));
    // Now 1.5 units from the feet, and left there for three frames to show that a bullet whizzes
    // once, not on every frame it is near.
    far.transform().setPosition(feet + glm::vec3(1.0f, 1.0f, 0.5f));
    frames(3);
    EXPECT_EQ(std::ranges::count(levelSounds(), "oneshot bullet_whiz"), 1);

    touch(*bullet({3.0f, 1.2f, 0.0f}).get<BulletDemage>(), *find("box"));
    EXPECT_EQ(levelSounds().back(), "oneshot bullet_hit_box");
    touch(*bullet({3.0f, 1.2f, 0.0f}).get<BulletDemage>(), player());
    const std::vector<std::string> sounds = levelSounds();
    // Only the last two events are compared, since the list still holds the whiz and the box hit;
    // the body hit must come before the death.
    EXPECT_THAT(std::vector(sounds.end() - 2, sounds.end()),
                ElementsAre("oneshot bullet_hit_body", "oneshot death"));
}
