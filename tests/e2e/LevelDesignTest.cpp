// The shipped levels as players meet them, through the real binary: each is won by its intended
// solution (tests/e2e/scripts/level_plans.json, written with the levels by scripts/design-levels),
// standing still loses every one, and running straight at the target from the first frame of
// play wins only the first two levels of a world.

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "saved_state/WorldTable.h"
#include "scenes/WorldsFile.h"
#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

namespace {

// The levels straight running may win: the first two of each world.
constexpr std::size_t kEasyLevels = 2;

struct TimedCommand {
    double at;
    std::string command;
};

class LevelDesignTest : public testing::TestWithParam<std::size_t> {
protected:
    LevelDesignTest() {
        CaptureLogSink sink;
        Log log(sink);
        content_ =
            readWorldsFile(std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / "worlds.json", log);
        std::ifstream plans(std::filesystem::path(BULLET_GUARD_E2E_SCRIPTS) / "level_plans.json");
        plans_ = nlohmann::json::parse(plans);
    }

    [[nodiscard]] const WorldContent& world() const { return content_.worlds.at(GetParam()); }
    [[nodiscard]] std::string levelName(std::size_t level) const {
        return world().name + " level " + std::to_string(level + 1);
    }

    // Plays level `level` of this world: into its play phase, then `commands` at their seconds
    // of play, then on until well after the gun's latest shot. Answers whether it was won.
    bool wins(std::size_t level, std::vector<TimedCommand> commands) {
        const LevelContent& content = world().levels.at(level);
        std::ostringstream script;
        script << "set-pref SelectedLevel " << level << "\nload " << world().name << "\n";
        // The loading overlay; a tap writes the rest of the briefing; then the cut scene if
        // there is one, to the objective.
        script << "seconds 2\npress briefing\nframes 2\n";
        if (content.cutSceneDuration > 0.0f)
            script << "seconds " << content.cutSceneDuration << "\n";
        script << "press displayTimerScript\n";
        std::stable_sort(commands.begin(), commands.end(),
                         [](const TimedCommand& a, const TimedCommand& b) { return a.at < b.at; });
        double now = 0.0;
        for (const TimedCommand& timed : commands) {
            if (timed.at > now) script << "seconds " << timed.at - now << "\n";
            now = std::max(now, timed.at);
            script << timed.command << "\n";
        }
        const double end = std::max<double>(content.gun.max + 6.0, content.timeAloted + 6.0);
        script << "seconds " << std::max(0.0, end - now) << "\nprint completeScreen\n";
        TempDirectory scratch;
        const BinaryRun run = runHeadless(scratch, "--script -", script.str());
        EXPECT_EQ(run.exitCode, 0) << levelName(level) << ": " << run.err;
        return run.out.find("completeScreen: active") != std::string::npos;
    }

    // The level's intended solution, leg by leg.
    [[nodiscard]] std::vector<TimedCommand> plan(std::size_t level) const {
        const nlohmann::json& plan = plans_.at(world().name).at(level);
        std::vector<TimedCommand> commands;
        double at = 0.0;
        for (const nlohmann::json& leg : plan.at("legs")) {
            const auto& move = leg.at("move");
            commands.push_back({at, "move " + std::to_string(move[0].get<double>()) + " " +
                                        std::to_string(move[1].get<double>())});
            for (const auto& roll : leg.at("rolls"))
                commands.push_back({at + roll.get<double>(), "roll"});
            at += leg.at("seconds").get<double>();
        }
        if (plan.at("stop").get<bool>()) commands.push_back({at, "move 0 0"});
        if (const auto offer = plan.find("takeExtraTimeAt"); offer != plan.end()) {
            commands.push_back({offer->get<double>(), "press RewardedTimer"});
            commands.push_back({offer->get<double>() + 0.1, "ad-finish finished"});
        }
        return commands;
    }

    WorldsContent content_;
    nlohmann::json plans_;
};

TEST_P(LevelDesignTest, EveryLevelIsWonByItsIntendedSolution) {
    ASSERT_EQ(plans_.at(world().name).size(), world().levels.size()) << world().name;
    for (std::size_t level = 0; level < world().levels.size(); ++level)
        EXPECT_TRUE(wins(level, plan(level))) << levelName(level) << " is lost by its plan";
}

TEST_P(LevelDesignTest, StandingStillLosesEveryLevel) {
    for (std::size_t level = 0; level < world().levels.size(); ++level)
        EXPECT_FALSE(wins(level, {})) << levelName(level) << " is won by standing still";
}

TEST_P(LevelDesignTest, RunningStraightAtTheTargetWinsOnlyTheFirstTwoLevels) {
    for (std::size_t level = kEasyLevels; level < world().levels.size(); ++level) {
        const LevelContent& content = world().levels[level];
        const double dx = content.target.x - content.spawn.x;
        const double dz = content.target.z - content.spawn.z;
        const double length = std::hypot(dx, dz);
        EXPECT_FALSE(wins(level, {{0.0, "move " + std::to_string(dx / length) + " " +
                                            std::to_string(dz / length)}}))
            << levelName(level) << " is won by running straight at the target";
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, LevelDesignTest, testing::Range<std::size_t>(0, kWorlds.size()),
                         [](const auto& info) { return std::string(kWorlds[info.param].name); });

}  // namespace
