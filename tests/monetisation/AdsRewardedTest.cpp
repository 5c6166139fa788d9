/*
 * Exercises the rewarded-video side of AdsManagerHandler against fake networks, from choosing who
 * shows a video to paying for it. A test launches a manager, marks ads as ready on `ads`, calls a
 * show method and reads what reached `journal`, `logSink` and `dialogs`. Payment is a separate
 * step: the test raises the network's own report and checks the `rewards` count. Readiness has to
 * be set after the launch, because a relaunch starts again from empty fakes.
 */
#include <gmock/gmock.h>

#include "tests/monetisation/AdsFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class AdsRewardedTest : public AdsFixture {
protected:
    AdsManagerHandler& launch(bool amazon = false) {
        relaunch();
        return startedManager([&](AdsManagerHandler& m) { m.amazonBuild = amazon; });
    }
};

// Chartboost is ready in every row, so a row for a higher network also proves that the search
// stops there. In the Amazon row Plexa's video is started but does not count as shown, so AdColony
// is tried as well and the log names AdColony.
TEST_F(AdsRewardedTest, NetworksAreTriedInOrderPlexaAdColonyChartboost) {
    const struct {
        const char* available;
        bool amazon;
        std::vector<std::string> shows;
        const char* line;
    } cases[] = {
        {"plexa",
         false,
         {"plexa.show rewardedVideo with callback"},
         "QJ Ads SDK Logs: Plexa Rewarded ad shown"},
        {"plexa in an amazon build",
         true,
         {"plexa.show rewardedVideo with callback", "adcolony.show colony-rewarded"},
         "QJ Ads SDK Logs: AdColony Rewarded ad shown"},
        {"adcolony",
         false,
         {"adcolony.show colony-rewarded"},
         "QJ Ads SDK Logs: AdColony Rewarded ad shown"},
        {"chartboost",
         false,
         {"chartboost.showRewardedVideo Default"},
         "QJ Ads SDK Logs: Chartboost Rewarded ad shown"},
    };
    for (const auto& c : cases) {
        AdsManagerHandler& manager = launch(c.amazon);
        const std::string available = c.available;
        if (available.starts_with("plexa")) ads.plexa.fill("rewardedVideo");
        if (available == "adcolony" || c.amazon) ads.adColony.load("colony-rewarded");
        ads.chartboost.rewardedVideos.insert("Default");
        logSink.clear();
        manager.showRewardedVideoAd();
        std::vector<std::string> shows;
        // Drops calls such as plexa.content or a refill request, so a row compares the order of
        // the show attempts alone.
        for (const std::string& call : journal.calls) {
            if (call.find(".show") != std::string::npos) shows.push_back(call);
        }
        EXPECT_THAT(shows, ElementsAreArray(c.shows)) << c.available;
        EXPECT_TRUE(logSink.contains(c.line)) << c.available;
        EXPECT_THAT(dialogs.shown, IsEmpty()) << c.available;
    }
}

// The ad held by the manager came from colony-video, yet the rewarded call plays it. The refill
// afterwards asks for colony-rewarded, so the zone shown and the zone requested can differ.
TEST_F(AdsRewardedTest, AdColonyRefillsTheRewardedZoneWithoutPopups) {
    AdsManagerHandler& manager = launch();
    EXPECT_FALSE(manager.showRewardedAdColony());
    EXPECT_THAT(infoLines(), ElementsAre("QJ Ads SDK Logs: AdColony Rewarded ad not shown"));
    ads.adColony.load("colony-video");
    journal.calls.clear();
    EXPECT_TRUE(manager.showRewardedAdColony());
    EXPECT_THAT(journal.calls, ElementsAre("adcolony.show colony-video",
                                           "adcolony.request colony-rewarded with options"));
    // Has to be an ASSERT, since the next two lines dereference the optional.
    ASSERT_TRUE(ads.adColony.lastRequestOptions);
    EXPECT_FALSE(ads.adColony.lastRequestOptions->showPrePopup);
    EXPECT_FALSE(ads.adColony.lastRequestOptions->showPostPopup);
}

// The journal is not cleared after the first call, so the exact list also proves that a miss
// records neither a show nor a cache request. After the fallback both locations are cached again,
// the one just used first.
TEST_F(AdsRewardedTest, ChartboostFallsBackToTheMainMenuLocation) {
    AdsManagerHandler& manager = launch();
    EXPECT_FALSE(manager.showRewardedChartboost());
    ads.chartboost.rewardedVideos.insert("Main Menu");
    EXPECT_TRUE(manager.showRewardedChartboost());
    EXPECT_THAT(journal.calls, ElementsAre("chartboost.showRewardedVideo Main Menu",
                                           "chartboost.cacheRewardedVideo Main Menu",
                                           "chartboost.cacheRewardedVideo Default"));
}

TEST_F(AdsRewardedTest, NoVideoAnywhereTellsThePlayerOncePerRequest) {
    AdsManagerHandler& manager = launch();
    manager.showRewardedVideoAd();
    ASSERT_THAT(dialogs.titles(), ElementsAre("Ad not available"));
    // This reference is last used before the second request, which adds another entry to
    // `dialogs.shown`.
    const Dialog& dialog = dialogs.shown.back();
    EXPECT_EQ(dialog.message, "Sorry rewarded ad not available, please try again later.");
    ASSERT_EQ(dialog.buttons.size(), 1u);
    EXPECT_EQ(dialog.buttons[0].label, "Ok");
    // Removes the lines logged while the networks were tried, so what remains comes from the
    // button and the dismissal.
    logSink.clear();
    dialogs.press("Ok");
    dialog.dismissAction();
    EXPECT_THAT(infoLines(),
                ElementsAre("QJ Ads SDK Logs: Rewarded ad not available", "dismiss listener"));

    manager.showRewardedVideoAd();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsRewardedTest, FailingNetworksCountAsNotShownAndADialogFailureIsSwallowed) {
    AdsManagerHandler& manager = launch();
    ads.plexa.fill("rewardedVideo");
    ads.adColony.load("colony-rewarded");
    ads.chartboost.rewardedVideos.insert("Default");
    journal.failing = {"plexa.show", "adcolony.show", "chartboost.showRewardedVideo"};
    manager.showRewardedVideoAd();
    EXPECT_THAT(dialogs.titles(), ElementsAre("Ad not available"));
    // With the dialog failing too, nothing is left to observe. The test passes if this last call
    // returns without letting an exception out.
    journal.failing.insert("dialogs.show");
    manager.showRewardedVideoAd();
}

// Filling Plexa records nothing, so an empty journal means that its content was not even asked for
// while offline.
TEST_F(AdsRewardedTest, OfflineShowsNothingAtAll) {
    AdsManagerHandler& manager = launch();
    ads.plexa.fill("rewardedVideo");
    system.reachable = false;
    manager.showRewardedVideoAd();
    EXPECT_THAT(journal.calls, IsEmpty());
    EXPECT_THAT(logSink.lines(), IsEmpty());
}

// The reward is decided when the video ends, not when it starts: losing the connection in between
// costs the reward and the log line. A result outside the known ones, such as 7, neither pays nor
// logs.
TEST_F(AdsRewardedTest, PlexaPaysOnlyForAFinishedVideoWhileReachable) {
    const struct {
        PlexaShowResult result;
        bool reachable;
        int rewards;
        std::vector<CaptureLogSink::Line> log;
    } cases[] = {
        {PlexaShowResult::Finished, true, 1, {{LogLevel::Info, "The ad was successfully shown."}}},
        {PlexaShowResult::Skipped,
         true,
         0,
         {{LogLevel::Info, "The ad was skipped before reaching the end."}}},
        {PlexaShowResult::Failed, true, 0, {{LogLevel::Error, "The ad failed to be shown."}}},
        {static_cast<PlexaShowResult>(7), true, 0, {}},
        {PlexaShowResult::Finished, false, 0, {}},
    };
    for (const auto& c : cases) {
        launch();
        rewards = 0;
        const auto content = ads.plexa.fill("rewardedVideo");
        AdsManagerHandler::adsManager(*engine)->showRewardedVideoAd();
        // The fake keeps the manager's callback here instead of running it, so the test decides
        // when and how the video ends.
        ASSERT_TRUE(content->finished);
        logSink.clear();
        system.reachable = c.reachable;
        content->finished(c.result);
        // A following row could not start its video offline, because showRewardedVideoAd does
        // nothing then.
        system.reachable = true;
        const int result = static_cast<int>(c.result);
        EXPECT_EQ(rewards, c.rewards) << "result " << result << " reachable " << c.reachable;
        EXPECT_EQ(logSink.lines(), c.log) << "result " << result << " reachable " << c.reachable;
    }
}

// Unlike Plexa, these reports pay while offline, and AdColony's pays even with a false flag and a
// zero. The count rises by one per report whatever the size of the reward: 25 from Chartboost and
// 0 from AdColony give 2 in total.
TEST_F(AdsRewardedTest, ChartboostAndAdColonyPayWhateverTheirReportSays) {
    launch();
    system.reachable = false;
    ads.chartboost.onRewardedVideoCompleted.raise("Main Menu", 25);
    EXPECT_THAT(infoLines(),
                ElementsAre("didCompleteRewardedVideo: reward 25 at location Main Menu"));
    ads.adColony.onRewardGranted.raise("colony-video", false, "", 0);
    EXPECT_EQ(rewards, 2);
}

// AdColony is loaded before the first call, so the false result shows that this method does not
// fall back to it. Nor does it open the dialog that showRewardedVideoAd uses.
TEST_F(AdsRewardedTest, ShowRewardedAdTriesPlexaAlone) {
    for (const bool amazon : {false, true}) {
        AdsManagerHandler& manager = launch(amazon);
        ads.adColony.load("colony-rewarded");
        EXPECT_FALSE(manager.showRewardedAd()) << "amazon " << amazon;
        ads.plexa.fill("rewardedVideo");
        EXPECT_EQ(manager.showRewardedAd(), !amazon) << "amazon " << amazon;
        EXPECT_EQ(journal.count("adcolony.show colony-rewarded"), 0) << "amazon " << amazon;
        EXPECT_THAT(dialogs.shown, IsEmpty()) << "amazon " << amazon;
    }
}

TEST_F(AdsRewardedTest, ARewardWithNobodySubscribedIsHarmless) {
    launch();
    // The fixture's subscription is keyed by its own address; removing it leaves the event with no
    // one to count the reward.
    AdsManagerHandler::onRewardedAdShown(*engine).unsubscribe(this);
    ads.adColony.onRewardGranted.raise("colony-rewarded", true, "coins", 1);
    EXPECT_EQ(rewards, 0);
}
