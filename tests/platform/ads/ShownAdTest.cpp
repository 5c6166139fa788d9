// A shown ad covers the game until it is ended or two seconds of real time pass, then reports
// how it ended in its network's own way.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/ads/SandboxFixture.h"
#include "tests/support/ByName.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Reports = std::vector<std::string>;

// Loads and shows one rewarded ad; the network's reports go to `reports`.
struct RewardedCase {
    const char* name;
    // Gets the fixture so that it can pump frames until the ad has loaded, and `reports` for a
    // network that answers through a callback given to show() rather than through an event.
    std::function<void(SandboxFixture&, AdSandbox&, Reports& reports)> loadAndShow;
    // What the network reports when the ad ends finished, skipped and failed.
    Reports finished, skipped, failed;
};

// Each parameter is one network's way to load and show an ad, and the tests compare the strings
// gathered in `reports` with those of the case. Chartboost and AdColony answer through events that
// listen() subscribes to, Plexa through the callback its case passes along.
class ShownAdTest : public SandboxFixture, public testing::WithParamInterface<RewardedCase> {
protected:
    // The cases wait 0.2 s, which is 12 frames, so a latency of 0.1 s has the ad loaded by then.
    void SetUp() override { useSandbox(0.1); }

    // Subscribes to the events of the current sandbox. useSandbox() replaces the whole sandbox, so
    // this has to run again after each call of it.
    void listen() {
        sandbox->chartboost().onRewardedVideoCompleted.subscribe(
            this, [this](const std::string& location, int amount) {
                reports.push_back("completed " + location + " " + std::to_string(amount));
            });
        sandbox->adColony().onRewardGranted.subscribe(
            this, [this](const std::string& zone, bool success, const std::string&, int amount) {
                reports.push_back("reward " + zone + (success ? " success " : " failure ") +
                                  std::to_string(amount));
            });
    }

    // Listens first, so that no report of the ad can come before its subscriber.
    void showTheAd() {
        listen();
        GetParam().loadAndShow(*this, *sandbox, reports);
        ASSERT_NE(sandbox->shownAd(), nullptr) << "the ad did not show";
    }

    [[nodiscard]] const Reports& expected(AdOutcome outcome) const {
        // There is no default label, so a compiler that checks switches over enums can point out
        // an outcome added later. Failed leaves through the last return.
        switch (outcome) {
            case AdOutcome::Finished:
                return GetParam().finished;
            case AdOutcome::Skipped:
                return GetParam().skipped;
            case AdOutcome::Failed:
                break;
        }
        return GetParam().failed;
    }

    Reports reports;
};

// An empty list means the network stays silent: Chartboost and AdColony report only the finished
// ad. Plexa reports each outcome, and the digits are the integer values of PlexaShowResult, so
// renumbering that enum changes these strings.
const RewardedCase kRewardedCases[] = {
    {"PlexaRewardedVideo",
     [](SandboxFixture& fixture, AdSandbox& sandbox, Reports& reports) {
         sandbox.plexa().initialize("game", false);
         // The content exists only after initialising and the latency, so this wait must stay
         // longer than the 0.1 s given in SetUp().
         fixture.seconds(0.2);
         // The callback runs in a later pump, when this lambda has long returned. Capturing
         // `reports` by reference works because it is a member of the test.
         sandbox.plexa()
             .placementContent("rewardedVideo")
             ->show([&reports](PlexaShowResult result) {
                 reports.push_back("finish " + std::to_string(static_cast<int>(result)));
             });
     },
     {"finish 2"},
     {"finish 1"},
     {"finish 0"}},
    {"ChartboostRewardedVideo",
     [](SandboxFixture& fixture, AdSandbox& sandbox, Reports&) {
         // The location given here must be the one shown below, and it comes back in the report.
         sandbox.chartboost().cacheRewardedVideo("Main Menu");
         fixture.seconds(0.2);
         sandbox.chartboost().showRewardedVideo("Main Menu");
     },
     {"completed Main Menu 10"},
     {},
     {}},
    {"AdColonyRewardedZone",
     [](SandboxFixture& fixture, AdSandbox& sandbox, Reports&) {
         // Filled by the subscription below during the wait. Its address also serves as the
         // subscriber's key.
         std::shared_ptr<AdColonyInterstitial> loaded;
         sandbox.adColony().onInterstitialLoaded.subscribe(
             &loaded, [&loaded](const std::shared_ptr<AdColonyInterstitial>& ad) { loaded = ad; });
         fixture.configureAdColony();
         // useSandbox() lists this zone among the rewarded ones, which is why showing its ad ends
         // in a reward.
         sandbox.adColony().requestInterstitial(SandboxFixture::kRewardedZone, std::nullopt);
         fixture.seconds(0.2);
         // The handler writes to a local variable, so it must be gone before the lambda returns.
         sandbox.adColony().onInterstitialLoaded.unsubscribe(&loaded);
         sandbox.adColony().show(loaded);
     },
     {"reward zone-rewarded success 10"},
     {},
     {}},
};

TEST_P(ShownAdTest, EndedByHandReportsItsOutcomeAtTheNextPump) {
    for (const AdOutcome outcome : {AdOutcome::Finished, AdOutcome::Skipped, AdOutcome::Failed}) {
        SCOPED_TRACE(std::string(adOutcomeWord(outcome)));
        // GoogleTest has called SetUp() once already; calling it again gives each outcome a new
        // sandbox with no ad showing. That sandbox is configured to end ads as Finished, so the
        // Skipped and Failed rounds prove that the outcome passed to finishShownAd() wins.
        SetUp();
        reports.clear();
        showTheAd();
        // Half a second, well inside the two seconds after which the ad would close by itself.
        frames(30);
        EXPECT_THAT(reports, IsEmpty()) << "reported while still showing";
        ASSERT_TRUE(sandbox->finishShownAd(outcome));
        EXPECT_THAT(reports, IsEmpty()) << "reported inside the call";
        frames(1);
        EXPECT_EQ(sandbox->shownAd(), nullptr);
        EXPECT_EQ(reports, expected(outcome));
    }
}

TEST_P(ShownAdTest, ClosesByItselfAfterTwoSecondsWithTheConfiguredOutcome) {
    for (const AdOutcome outcome : {AdOutcome::Finished, AdOutcome::Skipped, AdOutcome::Failed}) {
        SCOPED_TRACE(std::string(adOutcomeWord(outcome)));
        // Here the outcome comes from the configuration, as nobody calls finishShownAd().
        useSandbox(0.1, outcome);
        reports.clear();
        showTheAd();
        // Stops one nanosecond short, then adds it: the ad is still up at kShowNanos - 1 and gone
        // at exactly kShowNanos. The time pumped while loading does not count towards it.
        sandbox->pump(AdStage::kShowNanos - 1);
        EXPECT_NE(sandbox->shownAd(), nullptr);
        EXPECT_THAT(reports, IsEmpty());
        sandbox->pump(1);
        EXPECT_EQ(sandbox->shownAd(), nullptr);
        EXPECT_EQ(reports, expected(outcome));
    }
}

INSTANTIATE_TEST_SUITE_P(RewardedAds, ShownAdTest, testing::ValuesIn(kRewardedCases), byName);

class InterstitialTest : public SandboxFixture {
protected:
    void SetUp() override { useSandbox(0.1); }
};

TEST_F(InterstitialTest, IsUsedUpByShowingAndJustCloses) {
    auto ad = sandbox->admob().createInterstitial("unit");
    ad->load(AdmobRequest{});
    seconds(0.2);
    ad->show();
    ASSERT_NE(sandbox->shownAd(), nullptr);
    EXPECT_EQ(sandbox->shownAd()->network, AdNetworkId::Admob);
    // Used up as soon as it shows, not when it closes.
    EXPECT_FALSE(ad->isLoaded());
    ASSERT_TRUE(sandbox->finishShownAd(AdOutcome::Finished));
    frames(1);
    EXPECT_EQ(sandbox->shownAd(), nullptr);
    // Without another load() there is nothing left to show.
    ad->show();
    EXPECT_EQ(sandbox->shownAd(), nullptr) << "a used interstitial showed again";
}

TEST_F(InterstitialTest, ShowingWhatIsNotLoadedShowsNothing) {
    auto admob = sandbox->admob().createInterstitial("unit");
    admob->show();
    // No frame is pumped between load() and show(), so the ad is still loading.
    admob->load(AdmobRequest{});
    admob->show();
    auto facebook = sandbox->facebook().createInterstitial("placement");
    facebook->show();
    sandbox->chartboost().showInterstitial("Default");
    sandbox->chartboost().showRewardedVideo("Default");
    sandbox->adColony().show(nullptr);
    EXPECT_EQ(sandbox->plexa().placementContent("video"), nullptr) << "content before initialising";
    // Gives a show that was put off a chance to appear. One frame is far shorter than the 0.1 s
    // latency, so the load above is still unfinished.
    frames(1);
    EXPECT_EQ(sandbox->shownAd(), nullptr);
}

TEST_F(InterstitialTest, OneAdCoversTheGameAtATime) {
    sandbox->chartboost().cacheInterstitial("Default");
    sandbox->plexa().initialize("game", false);
    // One wait lets both networks load.
    seconds(0.2);
    auto content = sandbox->plexa().placementContent("video");
    ASSERT_NE(content, nullptr);
    sandbox->chartboost().showInterstitial("Default");

    std::vector<PlexaShowResult> results;
    content->show([&results](PlexaShowResult result) { results.push_back(result); });
    EXPECT_EQ(sandbox->shownAd()->network, AdNetworkId::Chartboost);
    EXPECT_TRUE(results.empty()) << "reported inside the call";
    // The refused ad still answers its callback, one pump later, so a caller waiting for a result
    // is not left hanging.
    frames(1);
    EXPECT_THAT(results, ElementsAre(PlexaShowResult::Failed)) << "a Plexa ad that could not show";
    EXPECT_TRUE(sandbox->plexa().isReady("video")) << "the Plexa ad was not used up";
}

}  // namespace
