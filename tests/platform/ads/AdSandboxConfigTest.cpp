// Reading the ad sandbox file: what it says, the shipped file, and bad files falling back.

#include <gmock/gmock.h>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "platform/ads/AdSandboxConfig.h"
#include "tests/platform/TempDirectory.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AdSandboxConfigTest : public testing::Test {
protected:
    AdSandboxConfig loadText(const std::string& text) {
        TempDirectory::write(file_, text);
        return AdSandboxConfig::load(file_, log_);
    }

    TempDirectory directory_;
    std::filesystem::path file_ = directory_.path() / "ads_sandbox.json";
    CaptureLogSink sink_;
    Log log_{sink_};
};

TEST_F(AdSandboxConfigTest, ReadsEachNetworkAndLeavesUnnamedKeysAtTheirDefaults) {
    const AdSandboxConfig config = loadText(R"({
        "plexa": {"fill": "empty", "latencySeconds": 1.5, "outcome": "skipped"},
        "chartboost": {"rewardAmount": 25},
        "adColonyRewardedZones": ["z1", "z2"]})");
    EXPECT_THAT(sink_.errors(), IsEmpty());
    const AdNetworkBehaviour& plexa = config.network(AdNetworkId::Plexa);
    EXPECT_EQ(plexa.fill, AdFill::Empty);
    EXPECT_DOUBLE_EQ(plexa.latencySeconds, 1.5);
    EXPECT_EQ(plexa.outcome, AdOutcome::Skipped);
    EXPECT_EQ(config.network(AdNetworkId::Chartboost).rewardAmount, 25);
    EXPECT_EQ(config.network(AdNetworkId::Chartboost).fill, AdFill::Ready);
    EXPECT_EQ(config.network(AdNetworkId::Admob).fill, AdFill::Ready);
    EXPECT_THAT(config.adColonyRewardedZones, ElementsAre("z1", "z2"));
}

TEST_F(AdSandboxConfigTest, TheShippedFileFillsEveryNetworkAndRewardsTheBuildsRewardedZone) {
    const AdSandboxConfig config = AdSandboxConfig::load(
        std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / "ads_sandbox.json", log_);
    EXPECT_THAT(sink_.errors(), IsEmpty());
    for (const AdNetworkBehaviour& network : config.networks)
        EXPECT_EQ(network.fill, AdFill::Ready);
    EXPECT_THAT(config.adColonyRewardedZones, SizeIs(1));
}

struct BadFile {
    const char* name;
    const char* text;
};

const BadFile kBadFiles[] = {
    {"not JSON", "{ admob: "},
    {"not an object", "[1, 2]"},
    {"network not an object", R"({"admob": "ready"})"},
    {"unknown fill", R"({"admob": {"fill": "full"}})"},
    {"negative latency", R"({"facebook": {"latencySeconds": -1}})"},
    {"unknown outcome", R"({"plexa": {"outcome": "watched"}})"},
    {"latency of the wrong type", R"({"adcolony": {"latencySeconds": "soon"}})"},
    {"zones not a list of names", R"({"adColonyRewardedZones": "z1"})"},
};

class BadAdSandboxFileTest : public AdSandboxConfigTest,
                             public testing::WithParamInterface<BadFile> {};

TEST_P(BadAdSandboxFileTest, GivesOneErrorLineAndTheDefaults) {
    const AdSandboxConfig config = loadText(GetParam().text);
    EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr("ads_sandbox.json")));
    for (const AdNetworkBehaviour& network : config.networks) {
        EXPECT_EQ(network.fill, AdFill::Ready);
        EXPECT_EQ(network.outcome, AdOutcome::Finished);
    }
    EXPECT_THAT(config.adColonyRewardedZones, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, BadAdSandboxFileTest, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(AdSandboxConfigTest, AMissingFileGivesOneErrorLineAndTheDefaults) {
    const AdSandboxConfig config = AdSandboxConfig::load(directory_.path() / "absent.json", log_);
    EXPECT_THAT(sink_.errors(), SizeIs(1));
    EXPECT_EQ(config.network(AdNetworkId::Admob).fill, AdFill::Ready);
}

}  // namespace
