// What each simulated network does beyond loading and showing in general.

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/platform/ads/SandboxFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NetworkDetailsTest : public SandboxFixture {
protected:
    // Loads take 0.1 s, so the seconds(0.2) used in the tests below is enough for one to finish.
    void SetUp() override { useSandbox(0.1); }

    // Ends the shown ad as watched to the end and lets it close.
    void watch() {
        ASSERT_TRUE(sandbox->finishShownAd(AdOutcome::Finished));
        // The closing is delivered by the loop, so without this frame the ad would still be on its
        // way out.
        frames(1);
    }
};

// Each location gets a different kind, so a cache that mixed up kinds or locations would answer
// yes in the wrong place.
TEST_F(NetworkDetailsTest, ChartboostCachesEachKindPerLocation) {
    ChartboostSdk& chartboost = sandbox->chartboost();
    chartboost.cacheInterstitial("Default");
    chartboost.cacheRewardedVideo("Main Menu");
    seconds(0.2);
    EXPECT_TRUE(chartboost.hasInterstitial("Default"));
    EXPECT_FALSE(chartboost.hasInterstitial("Main Menu"));
    EXPECT_TRUE(chartboost.hasRewardedVideo("Main Menu"));
    EXPECT_FALSE(chartboost.hasRewardedVideo("Default"));

    // This location holds a rewarded video but no interstitial, so nothing may appear.
    chartboost.showInterstitial("Main Menu");
    EXPECT_EQ(sandbox->shownAd(), nullptr) << "shown from a location with nothing cached";
    chartboost.showInterstitial("Default");
    EXPECT_FALSE(chartboost.hasInterstitial("Default")) << "a shown ad stays cached";
    // Showing the interstitial must use up that ad alone.
    EXPECT_TRUE(chartboost.hasRewardedVideo("Main Menu"));
}

TEST_F(NetworkDetailsTest, ChartboostInterstitialsPayNothing) {
    std::vector<std::string> completed;
    // The interstitial is watched to its end, the case in which a rewarded video would pay, and
    // this event must still stay silent.
    sandbox->chartboost().onRewardedVideoCompleted.subscribe(
        this, [&](const std::string& location, int) { completed.push_back(location); });
    sandbox->chartboost().cacheInterstitial("Default");
    seconds(0.2);
    sandbox->chartboost().showInterstitial("Default");
    watch();
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(NetworkDetailsTest, AdColonyLoadsOnlyConfiguredZonesAndRewardsOnlyRewardedOnes) {
    std::vector<std::shared_ptr<AdColonyInterstitial>> loaded;
    int rewards = 0;
    sandbox->adColony().onInterstitialLoaded.subscribe(
        this, [&](const std::shared_ptr<AdColonyInterstitial>& ad) { loaded.push_back(ad); });
    sandbox->adColony().onRewardGranted.subscribe(
        this, [&](const std::string&, bool, const std::string&, int) { ++rewards; });

    // Asked for too early: the request is dropped, not kept for later, as the count of one after
    // configuring shows.
    sandbox->adColony().requestInterstitial(kVideoZone, std::nullopt);
    seconds(0.2);
    EXPECT_THAT(loaded, IsEmpty()) << "loaded before AdColony was configured";

    configureAdColony();
    sandbox->adColony().requestInterstitial("unknown-zone", std::nullopt);
    sandbox->adColony().requestInterstitial(kVideoZone, std::nullopt);
    seconds(0.2);
    // Three requests were made and only the one for a configured zone loaded. An ASSERT, because
    // the lines below use the first element.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->zoneId(), kVideoZone);

    sandbox->adColony().show(loaded[0]);
    watch();
    EXPECT_EQ(rewards, 0) << "an interstitial-zone ad granted a reward";
    // The test still holds the ad object, but an ad that was shown once is spent.
    sandbox->adColony().show(loaded[0]);
    EXPECT_EQ(sandbox->shownAd(), nullptr) << "one AdColony ad showed twice";
}

TEST_F(NetworkDetailsTest, FacebookReportsNoFillAndTheImpressionOfAShownAd) {
    std::vector<std::string> heard;
    // The callbacks go in this order: loaded, failed, impression, clicked. They write to a local,
    // so the ads must not outlive it.
    const FacebookInterstitialCallbacks callbacks{
        [&] { heard.push_back("loaded"); },
        [&](const std::string& error) { heard.push_back("failed: " + error); },
        [&] { heard.push_back("impression"); }, [&] { heard.push_back("clicked"); }};

    sandbox->setFill(AdNetworkId::Facebook, AdFill::Empty);
    auto unfilled = sandbox->facebook().createInterstitial("placement");
    // Set before load(), so the answer finds someone to tell.
    unfilled->setCallbacks(callbacks);
    unfilled->load();
    seconds(0.2);
    // The text "failed: " is added by the callback above; the network itself says only "No fill".
    EXPECT_THAT(heard, ElementsAre("failed: No fill"));

    heard.clear();
    sandbox->setFill(AdNetworkId::Facebook, AdFill::Ready);
    auto ad = sandbox->facebook().createInterstitial("placement");
    ad->setCallbacks(callbacks);
    ad->load();
    seconds(0.2);
    ad->show();
    EXPECT_THAT(heard, ElementsAre("loaded")) << "the impression came inside show()";
    // The impression comes with the next pumped frame, so a caller's code is not entered again
    // from inside show().
    frames(1);
    EXPECT_THAT(heard, ElementsAre("loaded", "impression"));
}

TEST_F(NetworkDetailsTest, ADroppedFacebookInterstitialHearsNothing) {
    int calls = 0;
    auto ad = sandbox->facebook().createInterstitial("placement");
    // Success and failure both count, so a dropped ad may report neither.
    ad->setCallbacks({[&] { ++calls; }, [&](const std::string&) { ++calls; }, nullptr, nullptr});
    ad->load();
    // Let go while the load is still in flight; the wait that follows goes past the moment of the
    // answer.
    ad.reset();
    seconds(0.2);
    EXPECT_EQ(calls, 0);
}

TEST_F(NetworkDetailsTest, APlexaPlacementLoadsItsNextAdOnceTheShownOneCloses) {
    sandbox->plexa().initialize("game", true);
    EXPECT_TRUE(sandbox->plexa().testMode());
    seconds(0.2);
    // No listener is given, and the placement must still notice when its ad closes.
    sandbox->plexa().placementContent("video")->show(nullptr);
    EXPECT_FALSE(sandbox->plexa().isReady("video"));
    EXPECT_TRUE(sandbox->plexa().isReady("rewardedVideo")) << "placements load on their own";
    // Ten times the latency: the next load must not begin while the ad is on screen.
    seconds(1.0);
    EXPECT_FALSE(sandbox->plexa().isReady("video")) << "ready while its ad still shows";
    watch();
    // The ad closed in the frame pumped by watch(). Five more frames make 83 ms and the sixth
    // makes 100 ms, so the new latency counts from the closing.
    frames(5);
    EXPECT_FALSE(sandbox->plexa().isReady("video"));
    frames(1);
    EXPECT_TRUE(sandbox->plexa().isReady("video"));
}

TEST_F(NetworkDetailsTest, EveryCallIsRecordedInOrder) {
    sandbox->plexa().initialize("4000001", true);
    auto ad = sandbox->admob().createInterstitial("unit-1");
    ad->load(AdmobRequest{});
    sandbox->chartboost().cacheRewardedVideo("Main Menu");
    // The list must match in full, so a call recorded twice fails as well. Nothing was pumped, so
    // calls are noted when made, not when answered.
    EXPECT_THAT(sandbox->calls(),
                ElementsAre("plexa.initialize 4000001 test", "admob.createInterstitial unit-1",
                            "admob.load unit-1", "chartboost.cache rewarded video Main Menu"));
}

}  // namespace
