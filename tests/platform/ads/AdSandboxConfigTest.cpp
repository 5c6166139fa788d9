// Reading the ad sandbox file: what it says, the shipped file, a bad entry costing only itself,
// and bad files falling back.

#include <gmock/gmock.h>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "platform/ads/AdSandboxConfig.h"
#include "tests/support/ByName.h"
#include "tests/support/ScratchFileTest.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AdSandboxConfigTest : public ScratchFileTest {
protected:
    AdSandboxConfigTest() : ScratchFileTest("ads_sandbox.json") {}

    // Replaces the whole file each time, so one test can load several texts in turn. Errors go to
    // the fixture's sink.
    AdSandboxConfig loadText(const std::string& text) {
        TempDirectory::write(file_, text);
        return AdSandboxConfig::load(file_, log_);
    }
};

// A key left out is not an error. Chartboost names only its reward and keeps the default fill, and
// Admob is not named at all.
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
    // Reads the real asset rather than the scratch file, so an edit that breaks the shipped file
    // fails here.
    const AdSandboxConfig config = AdSandboxConfig::load(
        std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / "ads_sandbox.json", log_);
    EXPECT_THAT(sink_.errors(), IsEmpty());
    for (const AdNetworkBehaviour& network : config.networks)
        EXPECT_EQ(network.fill, AdFill::Ready);
    // A second rewarded zone in the shipped file, or none, fails this test.
    EXPECT_THAT(config.adColonyRewardedZones, SizeIs(1));
}

TEST_F(AdSandboxConfigTest, AFileThatIsNotAnObjectGivesOneErrorLineAndTheDefaults) {
    // The first text is broken JSON; the second is valid JSON whose top level is an array. Both
    // must end the same way.
    for (const char* text : {"{ admob: ", "[1, 2]"}) {
        // Cleared for each text, because exactly one line is expected per load.
        sink_.clear();
        const AdSandboxConfig config = loadText(text);
        EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr("ads_sandbox.json"))) << text;
        for (const AdNetworkBehaviour& network : config.networks)
            EXPECT_EQ(network.fill, AdFill::Ready) << text;
    }
}

struct BadEntry {
    // Shown as the name of the test run, through byName.
    const char* name;
    // One entry of the file; a good chartboost entry goes beside it.
    const char* entry;
    // What the error line says after the file's name.
    const char* line;
};

// Entries are written without outer braces, because the test puts them inside an object. In the
// row with latency "soon" the fill is valid, yet the test still expects the default: one bad field
// costs the network its whole entry. The reward rows cover a fraction, a value far beyond an int,
// and 2147483647, which fits a 32-bit int but is above the limit of 1000000.
const BadEntry kBadEntries[] = {
    {"network not an object", R"("admob": "ready")",
     R"(: network "admob": expected an object, found "ready")"},
    {"unknown fill", R"("admob": {"fill": "full"})",
     R"(: network "admob": field 'fill': expected "ready" or "empty", found "full")"},
    {"negative latency", R"("facebook": {"latencySeconds": -1})",
     R"(: network "facebook": field 'latencySeconds': expected a number of seconds)"},
    {"unknown outcome", R"("plexa": {"outcome": "watched"})",
     R"(: network "plexa": field 'outcome': expected "finished", "skipped" or "failed")"},
    {"latency of the wrong type", R"("adcolony": {"fill": "empty", "latencySeconds": "soon"})",
     R"(: network "adcolony": field 'latencySeconds': expected a number, found "soon")"},
    {"reward not whole", R"("admob": {"rewardAmount": 2.5})",
     R"(: network "admob": field 'rewardAmount': expected a whole number of coins from 0 to 1000000, found 2.5)"},
    {"reward of 1e30", R"("admob": {"rewardAmount": 1e30})",
     R"(: network "admob": field 'rewardAmount': expected a whole number of coins from 0 to 1000000, found 1e+30)"},
    {"reward beyond the range", R"("plexa": {"rewardAmount": 2147483647})",
     R"(: network "plexa": field 'rewardAmount': expected a whole number of coins from 0 to 1000000, found 2147483647)"},
    {"zones not a list of names", R"("adColonyRewardedZones": "z1")",
     R"(: field 'adColonyRewardedZones': expected an array of strings, found "z1")"},
};

// Takes loadText() and the scratch file from the fixture above and adds only the row to try.
class BadAdSandboxEntryTest : public AdSandboxConfigTest,
                              public testing::WithParamInterface<BadEntry> {};

TEST_P(BadAdSandboxEntryTest, GivesOneLineNamingItAndCostsOnlyItself) {
    // The first row becomes {"admob": "ready", "chartboost": {"fill": "empty"}}. The good entry
    // follows the bad one, so reading must carry on after the error.
    const AdSandboxConfig config =
        loadText(std::string("{") + GetParam().entry + R"(, "chartboost": {"fill": "empty"}})");
    // One matcher means exactly one line, and that line must hold both the path of the file and
    // the reason.
    EXPECT_THAT(sink_.errors(),
                ElementsAre(AllOf(HasSubstr(file_.string()), HasSubstr(GetParam().line))));
    // Empty differs from the default, so this value can only have been read from the file.
    EXPECT_EQ(config.network(AdNetworkId::Chartboost).fill, AdFill::Empty);
    // Chartboost is left out because its entry is good. The other four must have every default,
    // whether their entry was bad or absent.
    for (const AdNetworkId id :
         {AdNetworkId::Admob, AdNetworkId::Plexa, AdNetworkId::Facebook, AdNetworkId::AdColony}) {
        const AdNetworkBehaviour& network = config.network(id);
        EXPECT_EQ(network.fill, AdFill::Ready);
        EXPECT_EQ(network.outcome, AdOutcome::Finished);
        EXPECT_DOUBLE_EQ(network.latencySeconds, 0.5);
        EXPECT_EQ(network.rewardAmount, 10);
    }
    // Holds for the row with a bad zone list too: the string "z1" is not taken as a list of one.
    EXPECT_THAT(config.adColonyRewardedZones, IsEmpty());
}

// Nine rows, so nine runs of the one test.
INSTANTIATE_TEST_SUITE_P(Entries, BadAdSandboxEntryTest, testing::ValuesIn(kBadEntries), byName);

TEST_F(AdSandboxConfigTest, AMissingFileGivesOneErrorLineAndTheDefaults) {
    // Nothing writes this name into the test's own directory, so the file is really missing. That
    // is reported, not passed over in silence.
    const AdSandboxConfig config = AdSandboxConfig::load(directory_.path() / "absent.json", log_);
    EXPECT_THAT(sink_.errors(), SizeIs(1));
    EXPECT_EQ(config.network(AdNetworkId::Admob).fill, AdFill::Ready);
}

}  // namespace
