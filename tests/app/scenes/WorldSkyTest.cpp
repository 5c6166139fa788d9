// Each world's levels are drawn under that world's own sky and haze; the menu, which has no
// camera of its own, brings none.

#include <cstddef>
#include <vector>

#include "core/DrawList.h"
#include "scenes/WorldLook.h"
#include "tests/shipped/LevelPlayFixture.h"

namespace {

constexpr int kWorldCount = 7;

// Exact comparison: colours that differ in a single channel, however slightly, count as different.
bool alike(Colour a, Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

class WorldSkyTest : public LevelPlayFixture {};

TEST_F(WorldSkyTest, EveryWorldsLevelCarriesItsOwnSkyAndHazeIntoTheDrawList) {
    std::vector<SkyLook> drawn;
    for (int world = 0; world < kWorldCount; ++world) {
        enterLevel(world, 0);
        frames(1);
        const std::optional<SkyLook>& sky = engine->drawList().sky;
        ASSERT_TRUE(sky) << "world " << world;
        EXPECT_EQ(*sky, worldLook(static_cast<std::size_t>(world)).sky) << "world " << world;
        // Stored as a copy, because the reference looks into the draw list, which the next level
        // changes.
        drawn.push_back(*sky);
    }
    // Compares each pair once, 21 pairs for seven worlds; one shared zenith, horizon or haze is
    // enough to fail.
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            EXPECT_FALSE(alike(drawn[a].zenith, drawn[b].zenith) ||
                         alike(drawn[a].horizon, drawn[b].horizon) ||
                         alike(drawn[a].haze, drawn[b].haze))
                << "worlds " << a << " and " << b << " share a sky colour";
        }
    }

    // The last world's sky was in the draw list just before, so this also shows that it does not
    // linger into the menu.
    engine->loadSceneNow(0);
    frames(1);
    EXPECT_FALSE(engine->drawList().sky) << "the menu keeps the renderer's own backdrop";
}
