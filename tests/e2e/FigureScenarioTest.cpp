// The characters' poses as a script sees them, through the real binary.

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

namespace {

struct BoneLine {
    float x, y, z, lowest;
};

std::vector<BoneLine> boneLines(const std::string& out, const std::string& prefix) {
    std::vector<BoneLine> lines;
    std::istringstream text(out);
    std::string line;
    while (std::getline(text, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        BoneLine bone{};
        std::string word;
        std::istringstream(line.substr(prefix.size())) >> bone.x >> bone.y >> bone.z >> word >>
            bone.lowest;
        lines.push_back(bone);
    }
    return lines;
}

}  // namespace

TEST(FigureScenarioTest, ARunnersFootStaysOnTheGroundWhereItLandedThroughItsStance) {
    TempDirectory scratch;
    const BinaryRun run = runHeadless(
        scratch, std::string("--seed 1 --script ") + BULLET_GUARD_E2E_SCRIPTS + "/run_feet.txt");
    EXPECT_THAT(run.err, ::testing::HasSubstr("no bone named 'bicep'"));
    const std::vector<BoneLine> foot = boneLines(run.out, "Player footLeft: ");
    ASSERT_EQ(foot.size(), 30u) << run.out;
    // Each stance: the frames the sole touches the ground. The body moves on physics steps
    // (50 a second) while frames come 60 a second, so a planted foot wavers by up to a step.
    int stanceFrames = 0;
    std::vector<BoneLine> stance;
    const auto endStance = [&stance] {
        if (stance.size() >= 3) {
            const float dx = stance.back().x - stance.front().x;
            const float dz = stance.back().z - stance.front().z;
            EXPECT_LT(std::hypot(dx, dz), 0.06f) << "the planted foot slides";
        }
        stance.clear();
    };
    for (const BoneLine& frame : foot) {
        if (frame.lowest < 0.005f) {
            EXPECT_GT(frame.lowest, -0.01f) << "the sole goes into the ground";
            stance.push_back(frame);
            ++stanceFrames;
        } else {
            endStance();
        }
    }
    endStance();
    EXPECT_GE(stanceFrames, 6) << run.out;
}
