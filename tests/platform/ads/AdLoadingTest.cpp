// Every simulated network answers a load on the pumped loop, after its latency, as its fill says
// at the moment it answers.

#include <functional>
#include <memory>
#include <string>

#include "tests/platform/ads/SandboxFixture.h"
#include "tests/support/ByName.h"

namespace {

// Starts one load on a network; the result tells whether that ad is now there to show.
struct LoadCase {
    const char* name;
    // The tests change the fill of this network, so it must be the one that startLoad loads from.
    AdNetworkId network;
    // The returned check may refer to the sandbox, so it must not be called once that sandbox is
    // gone.
    std::function<std::function<bool()>(AdSandbox&)> startLoad;
};

// Some networks are polled for a loaded ad, others report it through a callback. Each row hides
// that difference behind a plain yes-or-no check.
const LoadCase kLoadCases[] = {
    {"AdMob interstitial", AdNetworkId::Admob,
     [](AdSandbox& sandbox) -> std::function<bool()> {
         // The check holds the ad, which keeps it alive while the load is under way.
         std::shared_ptr<AdmobInterstitial> ad = sandbox.admob().createInterstitial("unit");
         ad->load(AdmobRequest{});
         return [ad] { return ad->isLoaded(); };
     }},
    {"Plexa placement", AdNetworkId::Plexa,
     [](AdSandbox& sandbox) -> std::function<bool()> {
         // Plexa has no separate load call here: initializing it starts its placements loading.
         sandbox.plexa().initialize("game", false);
         return [&sandbox] {
             return sandbox.plexa().isReady("video") &&
                    sandbox.plexa().placementContent("video") != nullptr;
         };
     }},
    {"Facebook interstitial", AdNetworkId::Facebook,
     [](AdSandbox& sandbox) -> std::function<bool()> {
         // The flag is shared because the callback and the returned check both outlive this
         // lambda.
         auto loaded = std::make_shared<bool>(false);
         std::shared_ptr<FacebookInterstitial> ad =
             sandbox.facebook().createInterstitial("placement");
         ad->setCallbacks({[loaded] { *loaded = true; }, nullptr, nullptr, nullptr});
         ad->load();
         // The ad is captured though only the flag is read: a Facebook interstitial that is
         // dropped never calls back, and the load would seem to fail.
         return [ad, loaded] { return *loaded; };
     }},
    {"AdColony interstitial", AdNetworkId::AdColony,
     [](AdSandbox& sandbox) -> std::function<bool()> {
         auto loaded = std::make_shared<bool>(false);
         // Must come before the request and name the same zone, since requests for zones not
         // configured load nothing.
         sandbox.adColony().configure("app", AdColonyAppOptions{}, {"zone"});
         // The flag's address stands where a fixture passes its own this pointer.
         sandbox.adColony().onInterstitialLoaded.subscribe(
             loaded.get(),
             [loaded](const std::shared_ptr<AdColonyInterstitial>&) { *loaded = true; });
         sandbox.adColony().requestInterstitial("zone", std::nullopt);
         return [loaded] { return *loaded; };
     }},
    {"Chartboost interstitial", AdNetworkId::Chartboost,
     [](AdSandbox& sandbox) -> std::function<bool()> {
         // Cached ads belong to a location, so the check has to ask for the same one.
         sandbox.chartboost().cacheInterstitial("Default");
         return [&sandbox] { return sandbox.chartboost().hasInterstitial("Default"); };
     }},
    {"Chartboost rewarded video", AdNetworkId::Chartboost,
     [](AdSandbox& sandbox) -> std::function<bool()> {
         sandbox.chartboost().cacheRewardedVideo("Default");
         return [&sandbox] { return sandbox.chartboost().hasRewardedVideo("Default"); };
     }},
};

// The fixture is already a test class, so only the parameter is added; deriving from TestWithParam
// would bring in a second test base.
class AdLoadingTest : public SandboxFixture, public testing::WithParamInterface<LoadCase> {};

TEST_P(AdLoadingTest, LoadsOnlyOnceItsLatencyHasPassedOnThePumpedLoop) {
    useSandbox(0.1);
    const auto loaded = GetParam().startLoad(*sandbox);
    EXPECT_FALSE(loaded()) << "answered inside the call";
    frames(5);  // 83 ms
    EXPECT_FALSE(loaded()) << "answered before its latency";
    // The sixth frame brings the clock just up to the latency, and the answer has to come in that
    // frame, not the one after.
    frames(1);  // 100 ms
    EXPECT_TRUE(loaded());
}

TEST_P(AdLoadingTest, AZeroLatencyLoadStillWaitsForThePump) {
    useSandbox(0.0);
    const auto loaded = GetParam().startLoad(*sandbox);
    EXPECT_FALSE(loaded());
    // The pump moves the clock by nothing, yet it must deliver the answer that is already due.
    sandbox->pump(0);
    EXPECT_TRUE(loaded());
}

TEST_P(AdLoadingTest, AnEmptyNetworkNeverLoads) {
    useSandbox(0.1);
    sandbox->setFill(GetParam().network, AdFill::Empty);
    const auto loaded = GetParam().startLoad(*sandbox);
    // Fifty times the latency, so a late answer would show as well.
    seconds(5.0);
    EXPECT_FALSE(loaded());
}

TEST_P(AdLoadingTest, TheFillAtTheMomentOfTheAnswerDecides) {
    useSandbox(0.1);
    const auto emptied = GetParam().startLoad(*sandbox);
    // About 33 ms of the 100 ms have passed, so the load has started but not yet been answered.
    frames(2);
    sandbox->setFill(GetParam().network, AdFill::Empty);
    seconds(1.0);
    EXPECT_FALSE(emptied()) << "a load in flight when the network emptied";

    // Sets up the opposite change. The check from the first half is not called again after this.
    useSandbox(0.1);
    sandbox->setFill(GetParam().network, AdFill::Empty);
    const auto filled = GetParam().startLoad(*sandbox);
    frames(2);
    sandbox->setFill(GetParam().network, AdFill::Ready);
    seconds(1.0);
    EXPECT_TRUE(filled()) << "a load in flight when the network filled";
}

// Six loads times four tests make 24 runs.
INSTANTIATE_TEST_SUITE_P(EveryNetwork, AdLoadingTest, testing::ValuesIn(kLoadCases), byName);

// Networks that are asked rather than calling back stop offering a loaded ad while empty.
TEST_F(SandboxFixture, PolledNetworksOfferNothingWhileEmptyAndAgainWhenFilled) {
    useSandbox(0.1);
    auto admob = sandbox->admob().createInterstitial("unit");
    admob->load(AdmobRequest{});
    sandbox->plexa().initialize("game", false);
    sandbox->chartboost().cacheInterstitial("Default");
    // Ten frames are about 167 ms, past the latency of all three loads.
    frames(10);
    // Asks the networks afresh at each call, so the same lambda serves before and after the fill
    // changes.
    const auto offered = [&] {
        return std::vector<bool>{admob->isLoaded(), sandbox->plexa().isReady("video"),
                                 sandbox->chartboost().hasInterstitial("Default")};
    };
    ASSERT_EQ(offered(), std::vector<bool>(3, true));

    for (AdNetworkId id : {AdNetworkId::Admob, AdNetworkId::Plexa, AdNetworkId::Chartboost}) {
        sandbox->setFill(id, AdFill::Empty);
    }
    // Nothing is pumped after the fill changes, so the answer must follow at once.
    EXPECT_EQ(offered(), std::vector<bool>(3, false));
    for (AdNetworkId id : {AdNetworkId::Admob, AdNetworkId::Plexa, AdNetworkId::Chartboost}) {
        sandbox->setFill(id, AdFill::Ready);
    }
    // No new load was started, so these are the ads loaded earlier: emptying a network hides them
    // without discarding them.
    EXPECT_EQ(offered(), std::vector<bool>(3, true));
}

}  // namespace
