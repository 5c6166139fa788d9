#include <gmock/gmock.h>

#include <sstream>
#include <vector>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::Lt;

namespace {

// The x of every "Bullet: x y z" line, in order.
std::vector<float> bulletXs(const std::string& out) {
    std::vector<float> xs;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        float x = 0.0f;
        if (words >> name >> x && name == "Bullet:") xs.push_back(x);
    }
    return xs;
}

}  // namespace

TEST(LevelScenarioTest, APlayedLevelFiresItsBulletTowardTheTarget) {
    TempDirectory scratch;
    // USA's second level: no cut scene, the gun 13 m from the target on its line. With seed 1 (and
    // the menu's own draws before the level's) its delay, drawn between 4.3 and 6.3 s, runs out
    // between 4.3 and 4.4 s into the play phase.
    const BinaryRun result = runHeadless(scratch, "--seed 1 --script -",
                                         "set-pref SelectedLevel 1\n"
                                         "load USA\n"
                                         "seconds 2\n"
                                         "press briefing\n"
                                         "frames 2\n"
                                         "print objDialoug\n"
                                         "press displayTimerScript\n"
                                         "seconds 1\n"
                                         "print Bullet\n"
                                         "seconds 3.4\n"
                                         "print Bullet\n"
                                         "where Bullet\n"
                                         "frames 2\n"
                                         "where Bullet\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out,
                ::testing::StartsWith("objDialoug: active\nBullet: missing\nBullet: active\n"));
    const std::vector<float> xs = bulletXs(result.out);
    ASSERT_EQ(xs.size(), 2u) << result.out;
    EXPECT_THAT(xs[0], Lt(13.0f)) << "it left the muzzle along negative x";
    EXPECT_THAT(xs[0], Gt(0.0f)) << "the target stands at x = 0";
    EXPECT_THAT(xs[1], Lt(xs[0]));
}
