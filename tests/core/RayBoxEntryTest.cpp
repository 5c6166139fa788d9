// Where a ray enters a box: from outside, from inside, along a face, past its end, or not at all.

#include <gmock/gmock.h>

#include <limits>

#include "core/RayBoxEntry.h"

namespace {

// The expected entry counts in lengths of the direction, not in world units: from x = -2 to the
// face at 0 is 2 units, so a direction of length 4 gives 0.5. No value means the ray misses or
// stops too early, while a start inside the box gives 0.
struct Case {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float farthest;
    std::optional<float> entry;
};

// The unit box from (0, 0, 0) to (1, 1, 1).
const Case kCases[] = {
    {"straightIn", {-2.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f}, 10.0f, 2.0f},
    {"inItsOwnLengths", {-2.0f, 0.5f, 0.5f}, {4.0f, 0.0f, 0.0f}, 10.0f, 0.5f},
    {"slantingIn", {-1.0f, -1.0f, 0.5f}, {1.0f, 1.0f, 0.0f}, 10.0f, 1.0f},
    {"fromInside", {0.5f, 0.5f, 0.5f}, {0.0f, 1.0f, 0.0f}, 10.0f, 0.0f},
    {"pointingAway", {-2.0f, 0.5f, 0.5f}, {-1.0f, 0.0f, 0.0f}, 10.0f, std::nullopt},
    {"passingBeside", {-2.0f, 1.5f, 0.5f}, {1.0f, 0.0f, 0.0f}, 10.0f, std::nullopt},
    {"parallelOutside", {0.5f, 2.0f, 0.5f}, {1.0f, 0.0f, 0.0f}, 10.0f, std::nullopt},
    {"stoppingShort", {-2.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f}, 1.5f, std::nullopt},
};

class RayBoxEntryTest : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(RayBoxEntryTest, EntersWhereTheRayFirstMeetsTheBox) {
    const Case& c = GetParam();
    const auto entry =
        rayBoxEntry(c.origin, c.direction, glm::vec3(0.0f), glm::vec3(1.0f), c.farthest);
    // Stops the test on a mismatch, so both values exist when they are compared below.
    ASSERT_EQ(entry.has_value(), c.entry.has_value());
    if (entry) {
        EXPECT_NEAR(*entry, *c.entry, 1e-5f);
    }
}

TEST(RayBoxEntryOnTheGround, TakesFootprintsAsWell) {
    // The ray goes from x = 5 towards -x and meets the square's side at x = 1 after 4 lengths. An
    // infinite reach sets no limit.
    const auto entry = rayBoxEntry(glm::vec2(5.0f, 0.0f), glm::vec2(-1.0f, 0.0f), glm::vec2(-1.0f),
                                   glm::vec2(1.0f), std::numeric_limits<float>::infinity());
    ASSERT_TRUE(entry.has_value());
    EXPECT_FLOAT_EQ(*entry, 4.0f);
}

// GoogleTest builds test names from these case names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rays, RayBoxEntryTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });
