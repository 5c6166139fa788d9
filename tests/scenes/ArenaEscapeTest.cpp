// No level can be left: holding any of eight directions for 20 s, rolling whenever the roll is
// ready, keeps the player's character inside its level's arena and on its ground.

#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "core/Rigidbody.h"
#include "level_play/ArenaBounds.h"
#include "saved_state/WorldTable.h"
#include "scenes/GameContent.h"
#include "tests/level_play/PlayPhaseFixture.h"

namespace {

constexpr float kHeldSeconds = 20.0f;
constexpr float kRollEvery = 1.2f;
// The character's middle stays this far inside the edges: a roll drives it a little way into
// an edge, never through.
constexpr float kBodyInside = 0.1f;

}  // namespace

class ArenaEscapeTest : public PlayPhaseFixture, public testing::WithParamInterface<std::size_t> {
protected:
    ArenaEscapeTest() {
        GameContent shipped = GameContent::load(BULLET_GUARD_ASSETS_DIR, log);
        levels_ = shipped.worlds.worlds.at(GetParam()).levels.size();
        useBuildList(makeGameBuildList(std::make_shared<const GameContent>(std::move(shipped))));
    }

    // Holds `stick` for the held time, rolling now and then; false at the first moment the
    // character is out of `arena` or below its ground.
    testing::AssertionResult staysInside(glm::vec2 stick, const ArenaBounds& arena) {
        GameObject& player = *model().CurrentPlayer;
        input.setMove(stick);
        const int rolls = static_cast<int>(kHeldSeconds / kRollEvery);
        for (int roll = 0; roll < rolls; ++roll) {
            input.pressRoll();
            runSeconds(kRollEvery);
            const glm::vec3 at = player.transform().position();
            const bool inside = at.x > arena.min.x + kBodyInside && at.x < arena.max.x - kBodyInside &&
                                at.z > arena.min.y + kBodyInside && at.z < arena.max.y - kBodyInside;
            if (!inside || at.y < -0.5f)
                return testing::AssertionFailure() << "out at " << at.x << " " << at.y << " "
                                                   << at.z << " after " << (roll + 1) * kRollEvery
                                                   << " s";
        }
        return testing::AssertionSuccess();
    }

    std::size_t levels_ = 0;
};

TEST_P(ArenaEscapeTest, NoDirectionHeldLeavesAnyLevel) {
    const std::size_t world = GetParam();
    ASSERT_GT(levels_, 0u);
    for (std::size_t level = 0; level < levels_; ++level) {
        enterLevel(static_cast<int>(world), static_cast<int>(level));
        // Past the cut scene, if the level has one, and the briefing to its objective; then play
        // with the gun and the countdown held back.
        runSeconds(kLoading + 0.05 +
                   (model().containsCutScene ? model().cutSceneDuration + 0.1f : 0.0f));
        untilObjective();
        Shooting::sh(*engine)->delaytime = 1e6f;
        timer().time = 1e6f;
        press("displayTimerScript");
        const auto* arena = model().gameObject().get<ArenaBounds>();
        ASSERT_TRUE(arena);
        GameObject& player = *model().CurrentPlayer;
        const glm::vec3 spawn = player.transform().position();
        for (int direction = 0; direction < 8; ++direction) {
            const float angle = static_cast<float>(direction) * 0.25f * 3.14159265f;
            player.transform().setPosition(spawn);
            player.get<Rigidbody>()->setVelocity(glm::vec3(0.0f));
            EXPECT_TRUE(staysInside({std::cos(angle), std::sin(angle)}, *arena))
                << kWorlds[world].name << " level " << level + 1 << ", direction " << direction * 45
                << " degrees";
        }
        input.setMove(glm::vec2(0.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, ArenaEscapeTest, testing::Range<std::size_t>(0, kWorlds.size()),
                         [](const auto& info) { return std::string(kWorlds[info.param].name); });
