/*
 * Checks the bounds of random draws and their dependence on the seed. Integer ranges leave out the
 * upper bound, float ranges may reach it, and equal seeds repeat the same series.
 */
#include <gtest/gtest.h>

#include "core/Random.h"

TEST(RandomTest, IntegersExcludeTheUpperBoundAndFloatsIncludeBoth) {
    Random random(3);
    bool sawLowest = false;
    // With three possible integers, 2000 draws make it practically certain that the lowest turns
    // up.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.range(2, 5);
        ASSERT_GE(value, 2);
        ASSERT_LT(value, 5);
        sawLowest |= value == 2;
        const float number = random.range(1.0f, 1.5f);
        ASSERT_GE(number, 1.0f);
        ASSERT_LE(number, 1.5f);
    }
    EXPECT_TRUE(sawLowest);
    // An empty or reversed range gives its lower argument, so range(4, 1) is 4.
    EXPECT_EQ(random.range(4, 4), 4);
    EXPECT_EQ(random.range(4, 1), 4);
    EXPECT_EQ(random.range(-3, -2), -3);
    EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    Random first(42);
    Random second(42);
    Random other(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int a = first.range(0, 1000);
        EXPECT_EQ(a, second.range(0, 1000));
        // Different seeds may agree on single draws, so one difference among the fifty is enough.
        differs |= a != other.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}
