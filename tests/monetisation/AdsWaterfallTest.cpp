/*
 * Exercises how AdsManagerHandler picks an ad outside the rewarded flow: the single network steps,
 * the slots that showAd walks, and Chartboost cross-promotion. For showAd a placement code selects
 * a counter, the counter selects a slot, and the slot's three networks are tried in order until
 * one shows. The counter then moves on and wraps at the end of the list. Counters and the
 * cross-promotion toggle are reached through the engine, so a test needs a fresh launch to start
 * them at zero, and makes ads ready after it.
 */
#include <gmock/gmock.h>

#include "tests/monetisation/AdsFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The ready helpers are public because tests take their addresses as
// `&AdsWaterfallTest::admobReady`. Each test is a derived class, and C++ does not let a derived
// class form such a pointer to a protected member through the base name.
class AdsWaterfallTest : public AdsFixture {
public:
    // Make one network's next ad ready.
    void admobReady() { ads.admob.created.back()->loaded = true; }
    // Needs both halves: showVideoAds checks that the placement is ready and then asks for its
    // content, and either one alone shows nothing.
    void plexaReady() {
        ads.plexa.ready.insert("video");
        ads.plexa.fill("video");
    }
    // Runs the callback the manager installed on its newest interstitial, so it works only after
    // the manager has created one.
    void facebookReady() { ads.facebook.created.back()->callbacks.loaded(); }
    void adColonyReady() { ads.adColony.load("colony-video"); }
    void chartboostReady() { ads.chartboost.interstitials.insert("Default"); }

protected:
    // A fresh launch with one manager whose priority list is `slots`.
    AdsManagerHandler& launch(AdsManagerHandler::PlacementList slots, bool amazon = false) {
        relaunch();
        return startedManager([&](AdsManagerHandler& m) {
            m.adsPriorities = std::move(slots);
            m.amazonBuild = amazon;
        });
    }

    // Packs the three counters into one number, a decimal digit apiece: main menu 1, fail 1 and
    // paused 0 read as 110. The digits stay apart only while every counter is below 10, which the
    // short lists here guarantee.
    [[nodiscard]] std::int32_t counters() const {
        return AdsManagerHandler::loadAdNumber_MM(*engine) * 100 +
               AdsManagerHandler::loadAdNumber_Gameplay_Fail(*engine) * 10 +
               AdsManagerHandler::loadAdNumber_GP_Paused(*engine);
    }
};

// A row runs its step three times: with no ad, with an ad ready, and with an ad whose first call
// fails. Plexa is the one network that asks for no reload, and Chartboost the one that logs
// nothing when it has no ad.
TEST_F(AdsWaterfallTest, EachNetworkShowsWhenReadyAndReloadsAsItShould) {
    const struct {
        const char* network;
        void (AdsWaterfallTest::*makeReady)();
        bool (AdsManagerHandler::*step)();
        std::vector<std::string> readyCalls;
        std::vector<std::string> notReadyCalls;
        std::vector<std::string> notReadyLog;
    } cases[] = {
        {"admob",
         &AdsWaterfallTest::admobReady,
         &AdsManagerHandler::displayAdMobInterstitial,
         {"admob.show admob-unit", "admob.create admob-unit", "admob.load admob-unit"},
         {"admob.create admob-unit", "admob.load admob-unit"},
         {"Show Ads = Admob Interstitial not loaded"}},
        {"plexa",
         &AdsWaterfallTest::plexaReady,
         &AdsManagerHandler::showVideoAds,
         {"plexa.content video", "plexa.show video"},
         {},
         {"Show Ads = Plexa Ad not loaded"}},
        {"facebook",
         &AdsWaterfallTest::facebookReady,
         &AdsManagerHandler::ShowFacebookInterstitial,
         {"facebook.show fb-placement", "facebook.create fb-placement",
          "facebook.load fb-placement"},
         {"facebook.create fb-placement", "facebook.load fb-placement"},
         {"Show Ads = Facebook Interstitial not loaded"}},
        {"adcolony",
         &AdsWaterfallTest::adColonyReady,
         &AdsManagerHandler::displayAdColonyAd,
         {"adcolony.show colony-video", "adcolony.request colony-video"},
         {"adcolony.request colony-video"},
         {"Show Ads = Simple AdColony Video not loaded"}},
        {"chartboost",
         &AdsWaterfallTest::chartboostReady,
         &AdsManagerHandler::displayChartboostAd,
         {"chartboost.showInterstitial Default", "chartboost.cacheInterstitial Default"},
         {"chartboost.cacheInterstitial Default"},
         {}},
    };
    for (const auto& c : cases) {
        // The steps are called directly, so no slots are needed. The first expectations match
        // exact lists without clearing, which counts on a launch leaving the journal and the info
        // log empty.
        AdsManagerHandler& manager = launch({});
        EXPECT_FALSE((manager.*c.step)()) << c.network;
        EXPECT_THAT(journal.calls, ElementsAreArray(c.notReadyCalls)) << c.network;
        EXPECT_THAT(infoLines(), ElementsAreArray(c.notReadyLog)) << c.network;

        (this->*c.makeReady)();
        journal.calls.clear();
        logSink.clear();
        EXPECT_TRUE((manager.*c.step)()) << c.network;
        EXPECT_THAT(journal.calls, ElementsAreArray(c.readyCalls)) << c.network;
        EXPECT_THAT(infoLines(), IsEmpty()) << c.network;

        // Whatever the step calls may fail; the step then reports nothing shown.
        (this->*c.makeReady)();
        // Cuts the first expected call at its space to get the name to fail: "admob.show
        // admob-unit" becomes "admob.show". For Plexa this is "plexa.content", so there the
        // failure comes before the show.
        journal.failing = {c.readyCalls.front().substr(0, c.readyCalls.front().find(' '))};
        EXPECT_FALSE((manager.*c.step)()) << c.network;
    }
}

// Facebook readiness is a flag on the manager, and showing lowers it until another load is
// reported. The AdColony ad is loaded once here and shown twice.
TEST_F(AdsWaterfallTest, ShownStepsLeaveTheirNetworkStateAsTheyShould) {
    AdsManagerHandler& manager = launch({});
    facebookReady();
    EXPECT_TRUE(manager.ShowFacebookInterstitial());
    EXPECT_FALSE(manager.isLoaded);
    // The AdColony ad is not forgotten once shown.
    adColonyReady();
    EXPECT_TRUE(manager.displayAdColonyAd());
    EXPECT_TRUE(manager.displayAdColonyAd());
}

// A ready placement can still have no content or content of another kind. Both return false
// without a log line, because "not loaded" is logged only when the placement itself is not ready.
TEST_F(AdsWaterfallTest, PlexaContentOfAnotherKindOrNoneShowsNothing) {
    AdsManagerHandler& manager = launch({});
    ads.plexa.ready.insert("video");
    EXPECT_FALSE(manager.showVideoAds());
    ads.plexa.fill("video", PlexaContentKind::Other);
    EXPECT_FALSE(manager.showVideoAds());
    EXPECT_EQ(journal.count("plexa.show video"), 0);
    EXPECT_THAT(infoLines(), IsEmpty());
}

TEST_F(AdsWaterfallTest, AnAmazonBuildNeverShowsPlexaOrFacebook) {
    AdsManagerHandler& manager = launch({}, true);
    plexaReady();
    // Raised by hand so that the build alone, not a missing load, keeps Facebook from showing. The
    // empty journal below also rules out a Facebook reload and a request for Plexa's content.
    manager.isLoaded = true;
    EXPECT_FALSE(manager.showVideoAds());
    EXPECT_FALSE(manager.ShowFacebookInterstitial());
    EXPECT_THAT(infoLines(), ElementsAre("Show Ads = Plexa Ad not loaded"));
    EXPECT_THAT(journal.calls, IsEmpty());
}

// The winning priority decides the wording of the last log line, and each network that missed
// before it may add its own. The "none" row has no line for Chartboost, whose step is silent on a
// miss.
TEST_F(AdsWaterfallTest, ASlotFallsThroughItsPrioritiesUntilOneShows) {
    const struct {
        const char* ready;
        void (AdsWaterfallTest::*makeReady)();
        std::vector<std::string> log;
    } cases[] = {
        {"first",
         &AdsWaterfallTest::admobReady,
         {"SDK AD Stuff : Priority Ad on Element 0 was sucessfull"}},
        {"second",
         &AdsWaterfallTest::plexaReady,
         {"Show Ads = Admob Interstitial not loaded",
          "SDK AD Stuff : 2nd Priority - Fail Ad on Element 0 was sucessfull"}},
        {"third",
         &AdsWaterfallTest::chartboostReady,
         {"Show Ads = Admob Interstitial not loaded", "Show Ads = Plexa Ad not loaded",
          "SDK AD Stuff : 3rd Priority - Fail Ad on Element 0 was sucessfull"}},
        {"none",
         nullptr,
         {"Show Ads = Admob Interstitial not loaded", "Show Ads = Plexa Ad not loaded"}},
    };
    for (const auto& c : cases) {
        launch({{AdPriority::Admob, AdPriority::Plexa, AdPriority::Chartboost}});
        if (c.makeReady) (this->*c.makeReady)();
        AdsManagerHandler::adsManager(*engine)->showAd(0);
        EXPECT_THAT(infoLines(), ElementsAreArray(c.log)) << c.ready;
    }
    // Once the first priority showed, the later ones were never asked.
    launch({{AdPriority::Admob, AdPriority::Plexa, AdPriority::Chartboost}});
    admobReady();
    plexaReady();
    AdsManagerHandler::adsManager(*engine)->showAd(0);
    EXPECT_EQ(journal.count("plexa.content video"), 0);
}

// Values outside the enum are passed over without a log line, so the third priority still gets its
// turn. Code 1 has its own counter, also at zero after a launch, hence element 0.
TEST_F(AdsWaterfallTest, UnknownNetworksCountAsNotShown) {
    const auto unknown = static_cast<AdPriority>(9);
    launch({{unknown, static_cast<AdPriority>(-1), AdPriority::Chartboost}});
    chartboostReady();
    AdsManagerHandler::adsManager(*engine)->showAd(1);
    EXPECT_THAT(infoLines(),
                ElementsAre("SDK AD Stuff : 3rd Priority - Fail Ad on Element 0 was sucessfull"));
}

// Every miss creates and loads a new interstitial, and the next priority then tests that one,
// which has not loaded yet. Three misses give three creations and no show.
TEST_F(AdsWaterfallTest, ASlotNamingANetworkTwiceTestsTheFreshRequest) {
    launch({{AdPriority::Admob, AdPriority::Admob, AdPriority::Admob}});
    AdsManagerHandler::adsManager(*engine)->showAd(0);
    EXPECT_EQ(journal.count("admob.create admob-unit"), 3);
    EXPECT_EQ(journal.count("admob.show admob-unit"), 0);
}

// Codes 0, 1 and 2 move the hundreds, tens and units of `counters()`. With two slots a counter
// goes 0, 1, 0: the third call finds the main menu counter at 1, uses element 1 and wraps it,
// taking the total from 110 to 10.
TEST_F(AdsWaterfallTest, EachPlacementWalksTheSlotsWithItsOwnCounter) {
    launch({{AdPriority::Chartboost, AdPriority::Chartboost, AdPriority::Chartboost},
            {AdPriority::Chartboost, AdPriority::Chartboost, AdPriority::Chartboost}});
    const struct {
        std::int32_t code;
        int element;
        std::int32_t countersAfter;
    } calls[] = {{0, 0, 100}, {1, 0, 110}, {0, 1, 10}, {2, 0, 11},
                 {2, 1, 10},  {1, 1, 0},   {0, 0, 100}};
    for (const auto& call : calls) {
        // Showing uses up the cached ad, so every call needs a new one.
        chartboostReady();
        logSink.clear();
        AdsManagerHandler::adsManager(*engine)->showAd(call.code);
        EXPECT_THAT(infoLines(), ElementsAre("SDK AD Stuff : Priority Ad on Element " +
                                             std::to_string(call.element) + " was sucessfull"))
            << "code " << call.code;
        EXPECT_EQ(counters(), call.countersAfter) << "code " << call.code;
    }
    // A counter moves on also when nothing was shown.
    AdsManagerHandler::adsManager(*engine)->showAd(0);
    EXPECT_EQ(counters(), 0);
}

TEST_F(AdsWaterfallTest, OfflineOrUnknownPlacementsDoNothing) {
    // The second slot makes a moved counter visible. With a single slot a counter would wrap
    // straight back to 0 and the last expectation would hold either way.
    launch({{AdPriority::Chartboost, AdPriority::Admob, AdPriority::Plexa}, {}});
    chartboostReady();
    for (const std::int32_t code : {3, -1}) AdsManagerHandler::adsManager(*engine)->showAd(code);
    system.reachable = false;
    for (const std::int32_t code : {0, 1, 2}) AdsManagerHandler::adsManager(*engine)->showAd(code);
    EXPECT_THAT(journal.calls, IsEmpty());
    EXPECT_THAT(logSink.lines(), IsEmpty());
    EXPECT_EQ(counters(), 0);
}

// With no slots there is nothing to index and nothing to wrap around, so both calls have to leave
// before touching the counter.
TEST_F(AdsWaterfallTest, AnEmptyListShowsNothingAndItsCounterStaysAtZero) {
    launch({});
    chartboostReady();
    AdsManagerHandler::adsManager(*engine)->showAd(1);
    AdsManagerHandler::adsManager(*engine)->showAd(1);
    EXPECT_THAT(journal.calls, IsEmpty());
    EXPECT_THAT(logSink.lines(), IsEmpty());
    EXPECT_EQ(counters(), 0);
}

// Toggle 0 prefers the interstitial and 1 the rewarded video, with the other kind as fallback. A
// fallback caches both kinds again, the shown one and the preferred one that was missing. With
// neither cached no call is made, yet the toggle still flips.
TEST_F(AdsWaterfallTest, CrossPromotionPrefersInterstitialAndRewardedVideoByTurns) {
    const struct {
        std::int32_t toggle;
        bool interstitial;
        bool rewarded;
        std::vector<std::string> calls;
    } cases[] = {
        {0,
         true,
         true,
         {"chartboost.showInterstitial Main Menu", "chartboost.cacheInterstitial Main Menu"}},
        {0,
         false,
         true,
         {"chartboost.showRewardedVideo Main Menu", "chartboost.cacheInterstitial Main Menu",
          "chartboost.cacheRewardedVideo Main Menu"}},
        {1,
         true,
         true,
         {"chartboost.showRewardedVideo Main Menu", "chartboost.cacheRewardedVideo Main Menu"}},
        {1,
         true,
         false,
         {"chartboost.showInterstitial Main Menu", "chartboost.cacheInterstitial Main Menu",
          "chartboost.cacheRewardedVideo Main Menu"}},
        {0, false, false, {}},
        {1, false, false, {}},
    };
    AdsManagerHandler& manager = launch({});
    // Cross-promotion does not ask whether the network is reachable.
    system.reachable = false;
    for (const auto& c : cases) {
        AdsManagerHandler::crosspromotionToggle(*engine) = c.toggle;
        // A row with both kinds ready shows one and leaves the other behind, which would spoil the
        // next row.
        ads.chartboost.interstitials.clear();
        ads.chartboost.rewardedVideos.clear();
        if (c.interstitial) ads.chartboost.interstitials.insert("Main Menu");
        if (c.rewarded) ads.chartboost.rewardedVideos.insert("Main Menu");
        journal.calls.clear();
        manager.showCrosspromotionAd();
        const std::string label = "toggle " + std::to_string(c.toggle) + " interstitial " +
                                  std::to_string(c.interstitial) + " rewarded " +
                                  std::to_string(c.rewarded);
        EXPECT_THAT(journal.calls, ElementsAreArray(c.calls)) << label;
        EXPECT_EQ(AdsManagerHandler::crosspromotionToggle(*engine), 1 - c.toggle) << label;
    }
}

// Starts from the toggle's value after a launch, 0, so the three calls run with 0, 1 and 0.
TEST_F(AdsWaterfallTest, CrossPromotionWithBothKindsCachedAlternates) {
    AdsManagerHandler& manager = launch({});
    std::vector<std::string> shown;
    for (int call = 0; call < 3; ++call) {
        ads.chartboost.interstitials.insert("Main Menu");
        ads.chartboost.rewardedVideos.insert("Main Menu");
        // Clearing per round makes `front()` the show of this round, since the show is recorded
        // before any cache request.
        journal.calls.clear();
        manager.showCrosspromotionAd();
        shown.push_back(journal.calls.front());
    }
    EXPECT_THAT(shown, ElementsAre("chartboost.showInterstitial Main Menu",
                                   "chartboost.showRewardedVideo Main Menu",
                                   "chartboost.showInterstitial Main Menu"));
    // A failing network still flips the toggle.
    journal.failing = {"chartboost.showInterstitial"};
    ads.chartboost.interstitials.insert("Main Menu");
    manager.showCrosspromotionAd();
    EXPECT_EQ(AdsManagerHandler::crosspromotionToggle(*engine), 0);
}
