// The quality ladder: each level draws all that the one below it draws, so that none can cost
// less than a cheaper one on any renderer.

#include <gtest/gtest.h>

#include <cstddef>

#include "core/GraphicsQuality.h"

TEST(QualityLevelTest, EachLevelDrawsAllThatTheOneBelowDrawsAndMore) {
    // Begins at 1 because level 0 has nothing below it. Comparing neighbours is enough, since "at
    // least as much" carries on up the ladder.
    for (std::size_t level = 1; level < kQualityLevels.size(); ++level) {
        const QualityLevel& below = kQualityLevels[level - 1];
        const QualityLevel& at = kQualityLevels[level];
        SCOPED_TRACE(at.name);
        EXPECT_GE(at.resolutionScale, below.resolutionScale);
        // For an on/off setting, false counts as less than true, so something switched on at one
        // level may not be off at the next.
        EXPECT_GE(at.shadows, below.shadows);
        EXPECT_GE(at.antiAliasing, below.antiAliasing);
        EXPECT_GE(at.sky, below.sky);
        // Detail is compared through the order of its values, so a coarser one has to rank below a
        // finer one.
        EXPECT_GE(at.figures, below.figures);
        EXPECT_GE(at.detailedScenery, below.detailedScenery);
        EXPECT_GE(at.figureShadows, below.figureShadows);
        EXPECT_GE(at.detailedSceneryShadows, below.detailedSceneryShadows);
        // The comparisons above also hold for two identical levels, which this rules out.
        EXPECT_NE(at, below) << "each level adds something";
    }
    // The loop compares levels only with each other. A ladder that began with shadows or ended
    // without sky could still climb correctly, so both ends are pinned here.
    const QualityLevel& lowest = kQualityLevels.front();
    const QualityLevel& highest = kQualityLevels.back();
    EXPECT_TRUE(lowest.resolutionScale < 1.0f && !lowest.shadows && !lowest.sky &&
                lowest.figures == FigureDetail::Coarsest && !lowest.detailedScenery)
        << "the lowest level does without everything it can";
    EXPECT_TRUE(highest.figures == FigureDetail::Whole && highest.detailedScenery &&
                highest.figureShadows == FigureDetail::Whole && highest.detailedSceneryShadows &&
                highest.shadows && highest.sky)
        << "the highest level has everything";
}
