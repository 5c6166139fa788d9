// No level can be left: holding any of eight directions for 20 s, rolling whenever the roll is
// ready, keeps the player's character inside its level's arena and on its ground.

#include "level_play/ArenaBounds.h"
#include "tests/shipped/ShippedLevelFixture.h"

namespace {

constexpr float kHeldSeconds = 20.0f;
constexpr float kRollEvery = 1.2f;
// The character's middle stays this far inside the edges: a roll drives it a little way into
// an edge, never through.
constexpr float kBodyInside = 0.1f;

}  // namespace

class ArenaEscapeTest : public ShippedLevelFixture {
protected:
    // Holds `stick` for the held time, rolling now and then; fails at the first moment the
    // character is out of `arena` or below its ground.
    testing::AssertionResult staysInside(glm::vec2 stick, const ArenaBounds& arena) {
        input.setMove(stick);
        const int rolls = static_cast<int>(kHeldSeconds / kRollEvery);
        for (int roll = 0; roll < rolls; ++roll) {
            input.pressRoll();
            runSeconds(kRollEvery);
            const glm::vec3 at = player().transform().position();
            const bool inside =
                at.x > arena.min.x + kBodyInside && at.x < arena.max.x - kBodyInside &&
                at.z > arena.min.y + kBodyInside && at.z < arena.max.y - kBodyInside;
            if (!inside || at.y < -0.5f)
                return testing::AssertionFailure()
                       << "out at " << at.x << " " << at.y << " " << at.z << " after "
                       << (roll + 1) * kRollEvery << " s";
        }
        return testing::AssertionSuccess();
    }
};

TEST_P(ArenaEscapeTest, NoDirectionHeldLeavesAnyLevel) {
    ASSERT_GT(levels, 0u);
    for (std::size_t level = 0; level < levels; ++level) {
        playLevel(level);
        const auto* arena = model().gameObject().get<ArenaBounds>();
        ASSERT_TRUE(arena) << levelName(level);
        const glm::vec3 spawn = player().transform().position();
        for (int eighth = 0; eighth < 8; ++eighth) {
            respawn(spawn);
            EXPECT_TRUE(staysInside(direction(eighth), *arena))
                << levelName(level) << ", direction " << eighth * 45 << " degrees";
        }
        input.setMove(glm::vec2(0.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, ArenaEscapeTest, testing::Range<std::size_t>(0, kWorlds.size()),
                         worldName);
