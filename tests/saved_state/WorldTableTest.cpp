#include <gtest/gtest.h>

#include <string>

#include "saved_state/WorldTable.h"

// Players' saves hold these keys; a typo would silently reset a world's progress.
TEST(WorldTableTest, UnlockKeysAreThePrefixAndTheNameAsSpelled) {
    ASSERT_EQ(kWorlds[2].name, "Maxico");
    ASSERT_EQ(kWorlds[5].name, "Turky");
    for (std::size_t w = 0; w < kWorlds.size(); ++w) {
        EXPECT_EQ(kWorlds[w].unlockKey, "TotalLevelsUnlocked" + std::string(kWorlds[w].name));
        EXPECT_EQ(kWorlds[w].scene, static_cast<int>(w) + 1);
    }
}
