// Every way a shipped level is decided, played through the real binary with the movement stick
// and the roll control only (the scripts are in tests/e2e/scripts).

#include <gmock/gmock.h>

#include <cmath>
#include <glm/vec3.hpp>
#include <sstream>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

namespace {

// The fixed seed makes a script meet the same game on every run, which the exact outputs below
// depend on.
BinaryRun play(const TempDirectory& scratch, const std::string& script) {
    return runHeadless(scratch,
                       std::string("--seed 1 --script ") + BULLET_GUARD_E2E_SCRIPTS + "/" + script);
}

// The numbers of the line "NAME: x y z".
glm::vec3 position(const std::string& out, const std::string& name) {
    // Takes the first line with that name and skips the name, colon and space: for "box: 1 2 3"
    // reading starts at offset 5. A name that isn't found gives the origin.
    const auto at = out.find(name + ": ");
    glm::vec3 where{0.0f};
    if (at != std::string::npos)
        std::istringstream(out.substr(at + name.size() + 2)) >> where.x >> where.y >> where.z;
    return where;
}

}  // namespace

TEST(CombatScenarioTest, StandingStillTheBulletHitsTheTarget) {
    TempDirectory scratch;
    const BinaryRun run = play(scratch, "stand_still.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Compares the whole output, so an extra or reordered print in the script fails the test too.
    EXPECT_EQ(run.out,
              "failedScreen: active\nfailedReason: The president was shot\n"
              "completeScreen: inactive\ndead: active\n");
}

TEST(CombatScenarioTest, WalkingIntoTheLineOfFireCompletesUnlocksAndPays) {
    TempDirectory scratch;
    const BinaryRun run = play(scratch, "walk_into_line.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("completeScreen: active\nfailedScreen: inactive\n"));
    // The menu's 200 starting coins and the level's 25.
    EXPECT_THAT(run.out, HasSubstr("TotalCoinsEarned=225\nTotalLevelsUnlockedUSA=2\n"));
}

TEST(CombatScenarioTest, RunningToTheTargetSlowsTimeThenDancesAndCompletes) {
    for (const char* script : {"run_to_target.txt", "roll_to_target.txt"}) {
        SCOPED_TRACE(script);
        // A new directory for each script keeps the progress saved by the first run out of the
        // second.
        TempDirectory scratch;
        const BinaryRun run = play(scratch, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The pattern has to match the entire output. The roll line is optional because the two
        // scripts share this check, and the dance may carry any number.
        EXPECT_THAT(run.out, MatchesRegex("(Player: Roll\n)?"
                                          "time-scale: 0.4\nPresident: Salute\ntime-scale: 1\n"
                                          "Player: dance[0-9]*\ncompleteScreen: active\n"));
    }
}

TEST(CombatScenarioTest, APushedBoxStopsTheBullet) {
    TempDirectory scratch;
    const BinaryRun run = play(scratch, "push_box.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The line of fire runs along z 0, and 0.6 to either side counts as in it. With the player
    // outside and the box inside, the win below must come from the box.
    EXPECT_GT(std::abs(position(run.out, "Player").z), 0.6f) << "the player is out of the line";
    EXPECT_LT(std::abs(position(run.out, "box").z), 0.6f) << "the box is in it";
    EXPECT_THAT(run.out, HasSubstr("completeScreen: active\nfailedScreen: inactive\n"
                                   "bloodParticles: missing\n"));
}

TEST(CombatScenarioTest, NextPlaysTheFollowingLevel) {
    TempDirectory scratch;
    const BinaryRun run = play(scratch, "next_level.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Completing a level and going on stays in the same scene, so the new level shows by its open
    // objective dialog, the gun's place and the saved selection of 2.
    EXPECT_THAT(run.out, HasSubstr("completeScreen: active\nscene: USA\nobjDialoug: active\n"
                                   "gun: 22.000 0.000 0.000\n"));
    EXPECT_THAT(run.out, HasSubstr("SelectedLevel=2\n"));
}
