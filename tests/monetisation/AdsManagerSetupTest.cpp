/*
 * Checks how the ad manager sets itself up: which networks it starts, which links it picks, and
 * when it asks for consent. Creation does the network set-up and the choice of links, and the
 * first frame adds the consent dialog and the placements, so many tests look before and after
 * frames(1). The fake networks write their calls into one shared journal, where order and number
 * show what ran. Tests that start several times use relaunch(), which clears the records but keeps
 * `prefs`.
 */
#include <gmock/gmock.h>

#include "core/GameObject.h"
#include "tests/monetisation/AdsFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Caching in the order the manager asks for it: interstitials at the three locations first, then
// rewarded videos at the same three.
const std::vector<std::string> kChartboostCaching = {
    "chartboost.cacheInterstitial Home Screen", "chartboost.cacheInterstitial Default",
    "chartboost.cacheInterstitial Main Menu",   "chartboost.cacheRewardedVideo Home Screen",
    "chartboost.cacheRewardedVideo Default",    "chartboost.cacheRewardedVideo Main Menu"};

// Takes `head` by value, so it can grow the copy and return it while the shared tail stays as it
// is.
std::vector<std::string> joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

}  // namespace

class AdsManagerSetupTest : public AdsFixture {};

TEST_F(AdsManagerSetupTest, CreationSetsUpTheNetworksByBuild) {
    // The testing build swaps the AdMob unit and starts Plexa in test mode, leaving the other ids
    // alone. The amazon build leaves out Plexa and Facebook.
    const struct {
        const char* build;
        bool testing;
        bool amazon;
        std::vector<std::string> calls;
    } cases[] = {
        {"plain", false, false,
         joined({"admob.create admob-unit", "admob.load admob-unit",
                 "plexa.initialize plexa-game live", "facebook.create fb-placement",
                 "facebook.load fb-placement", "adcolony.configure colony-app",
                 "adcolony.request colony-video", "adcolony.request colony-rewarded"},
                kChartboostCaching)},
        {"testing", true, false,
         joined({"admob.create ca-app-pub-3940256099942544/1033173712",
                 "admob.load ca-app-pub-3940256099942544/1033173712",
                 "plexa.initialize plexa-game test", "facebook.create fb-placement",
                 "facebook.load fb-placement", "adcolony.configure colony-app",
                 "adcolony.request colony-video", "adcolony.request colony-rewarded"},
                kChartboostCaching)},
        {"amazon", false, true,
         joined(
             {"admob.create admob-unit", "admob.load admob-unit", "adcolony.configure colony-app",
              "adcolony.request colony-video", "adcolony.request colony-rewarded"},
             kChartboostCaching)},
    };
    for (const auto& c : cases) {
        relaunch();
        prefs.setInt("consetGDPR", 1);
        // Changed through the callback because the set-up runs inside createManager(); flags set
        // on the returned manager would come too late.
        AdsManagerHandler& manager = createManager([&](AdsManagerHandler& m) {
            m.enableTestingMode = c.testing;
            m.amazonBuild = c.amazon;
        });
        // No frame has run yet, so these calls all belong to creation. The match is exact: a
        // further call or another order fails.
        EXPECT_THAT(journal.calls, ElementsAreArray(c.calls)) << c.build;
        EXPECT_TRUE(AdsManagerHandler::adsManager(*engine).refersTo(manager)) << c.build;
        EXPECT_EQ(manager.productName, "Bullet Guard");
        EXPECT_EQ(manager.adColonyVideoZone, "colony-video");
        EXPECT_EQ(manager.facebookInterstitialAd, "fb-placement");
    }
    // Read after the loop, so these are the options that the last case, the amazon build, passed
    // on.
    EXPECT_EQ(ads.adColony.options.userId, "foo");
    EXPECT_EQ(ads.adColony.options.orientation, AdColonyOrientation::Landscape);
    EXPECT_TRUE(ads.adColony.options.gdprRequired);
    EXPECT_THAT(ads.adColony.zones, ElementsAre("colony-video", "colony-rewarded"));
}

TEST_F(AdsManagerSetupTest, AdColonyHearsOfConsentOnlyOnceItWasGiven) {
    // A stored 5 counts as consent just like 1; only the 0 among these values is reported as "0".
    for (const auto& [stored, consent] : {std::pair{0, "0"}, {1, "1"}, {5, "1"}}) {
        relaunch();
        prefs.setInt("consetGDPR", stored);
        createManager();
        EXPECT_EQ(ads.adColony.options.gdprConsentString, consent) << "consetGDPR " << stored;
    }
}

TEST_F(AdsManagerSetupTest, OfflineStartSetsUpNothingButStillChoosesLinksAndAsksForConsent) {
    system.reachable = false;
    AdsManagerHandler& manager = createManager();
    frames(1);
    // Consent was not stored here, so the dialog is the only journal entry: being offline holds
    // back the networks but not the question.
    EXPECT_THAT(journal.calls, ElementsAre("dialogs.show Terms and Conditions"));
    EXPECT_EQ(manager.admobInterID, "");
    EXPECT_EQ(manager.interstitial, nullptr);
    EXPECT_EQ(manager.privacyPolicyLink, "https://example.com/privacy0");
    EXPECT_EQ(manager.moreAppsLink, "https://example.com/more0");
    EXPECT_EQ(system.keepAwakeCalls, 1);
    // The reward subscription belongs to the network set-up, so it must be missing as well.
    EXPECT_EQ(ads.adColony.onRewardGranted.subscriptionCount(), 0u);
}

TEST_F(AdsManagerSetupTest, ARunStartedOfflineSetsTheNetworksUpOnceTheNetworkIsBack) {
    system.reachable = false;
    prefs.setInt("consetGDPR", 1);
    AdsManagerHandler& manager = createManager();
    frames(1);
    // Asking for an ad tries the set-up again, which must still do nothing while the network is
    // away.
    manager.showAd(0);
    EXPECT_THAT(journal.calls, IsEmpty()) << "still offline";

    system.reachable = true;
    // AdColony is configured once in each set-up, so counting that call counts the set-ups.
    const auto setUps = [this] {
        return std::ranges::count(journal.calls, std::string("adcolony.configure colony-app"));
    };
    // The first call finds the network back and does the set-up; the other two must add none, so
    // the count stays 1 on each round. The unary plus turns the lambdas into function pointers,
    // giving the list one element type.
    for (const auto& entryPoint : {+[](AdsManagerHandler& m) { m.showRewardedVideoAd(); },
                                   +[](AdsManagerHandler& m) { m.showAd(0); },
                                   +[](AdsManagerHandler& m) { m.showCrosspromotionAd(); }}) {
        entryPoint(manager);
        EXPECT_EQ(setUps(), 1);
    }
    EXPECT_EQ(manager.admobInterID, "admob-unit");
    EXPECT_NE(manager.interstitial, nullptr);
    EXPECT_EQ(ads.adColony.onRewardGranted.subscriptionCount(), 1u);

    // The copy a menu reload brings sets nothing up and subscribes to nothing.
    createManager();
    frames(1);
    manager.showAd(0);
    EXPECT_EQ(setUps(), 1);
    // A second subscription would count each granted reward twice.
    EXPECT_EQ(ads.adColony.onRewardGranted.subscriptionCount(), 1u);
}

TEST_F(AdsManagerSetupTest, LinksFollowThePublishingAccount) {
    // The first two accounts share the first link of each list and Ostrevo takes the second. The
    // value 7 names no account and must give no link instead of falling back to one.
    const struct {
        GameLaunchAccount account;
        std::optional<std::string> privacy;
        std::optional<std::string> more;
    } cases[] = {
        {GameLaunchAccount::Quenlor, "https://example.com/privacy0", "https://example.com/more0"},
        {GameLaunchAccount::Tavimar, "https://example.com/privacy0", "https://example.com/more0"},
        {GameLaunchAccount::Ostrevo, "https://example.com/privacy1", "https://example.com/more1"},
        {static_cast<GameLaunchAccount>(7), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        relaunch();
        AdsManagerHandler& manager =
            createManager([&](AdsManagerHandler& m) { m.androidRelease = c.account; });
        const int account = static_cast<int>(c.account);
        EXPECT_EQ(manager.privacyPolicyLink, c.privacy) << "account " << account;
        // The method must agree with the field, including when there is no link.
        EXPECT_EQ(manager.privacyPolicy(), c.privacy) << "account " << account;
        EXPECT_EQ(manager.moreAppsLink, c.more) << "account " << account;
        manager.openMoreApps();
        // relaunch() emptied the record, so it holds just this case's page, or nothing when the
        // link is missing.
        EXPECT_EQ(system.opened, c.more ? std::vector{*c.more} : std::vector<std::string>{})
            << "account " << account;
    }
}

TEST_F(AdsManagerSetupTest, AMissingLinkIsLoggedAndOpensNothing) {
    AdsManagerHandler& manager = createManager([](AdsManagerHandler& m) {
        m.androidRelease = GameLaunchAccount::Ostrevo;
        // Ostrevo reads the second entry, but this list has only one. The privacy list is still
        // complete, so one error is logged and the privacy link is found.
        m.moreAppsLinks = {"https://example.com/more0"};
    });
    EXPECT_EQ(manager.moreAppsLink, std::nullopt);
    EXPECT_EQ(manager.privacyPolicyLink, "https://example.com/privacy1");
    EXPECT_EQ(logSink.errors().size(), 1u);
    manager.openMoreApps();
    EXPECT_THAT(system.opened, IsEmpty());
}

TEST_F(AdsManagerSetupTest, ConsentOkIsStoredAndTheNextLaunchAsksNoMore) {
    // createManager() leaves consent unset, unlike startedManager(), so the first frame asks for
    // it.
    createManager();
    frames(1);
    ASSERT_THAT(dialogs.titles(), ElementsAre("Terms and Conditions"));
    const Dialog& consent = dialogs.shown.back();
    EXPECT_EQ(consent.message,
              "Bullet Guard is a free to play game. This product is subject to our terms of "
              "services and privacy "
              "policy. Press ok to accept the terms and conditions and priavcy policy");
    ASSERT_EQ(consent.buttons.size(), 2u);
    EXPECT_EQ(consent.buttons[0].label, "Ok");
    EXPECT_EQ(consent.buttons[1].label, "Terms and Conditions");
    EXPECT_FALSE(consent.dismissAction);

    dialogs.press("Ok");
    EXPECT_EQ(prefs.getInt("consetGDPR"), 1);

    // Starts a new engine without relaunch(), which would clear the shown dialogs. The count of 1
    // below therefore means that this launch added none.
    useBuildList({});
    createManager();
    frames(1);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(AdsManagerSetupTest, TermsButtonOpensThePrivacyPageAndRecordsNothing) {
    AdsManagerHandler& manager = createManager();
    frames(1);
    dialogs.press("Terms and Conditions");
    EXPECT_EQ(system.opened, std::vector{*manager.privacyPolicy()});
    // Reading the terms is not accepting them: no preference at all may be written.
    EXPECT_THAT(prefs.entries(), IsEmpty());

    useBuildList({});
    createManager();
    frames(1);
    // Consent is still missing, so the second launch asks again.
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(AdsManagerSetupTest, StartUpPointsEveryPlacementAtThePriorityList) {
    AdsManagerHandler& manager = createManager();
    // Still null after creation: the placements are set in the start-up step of the first frame.
    EXPECT_EQ(manager.mainMenuAd, nullptr);
    frames(1);
    // The three placements hold the address of one list inside the manager. A change to that list
    // reaches them all, and the pointers are good only as long as the manager lives.
    EXPECT_EQ(manager.mainMenuAd, &manager.adsPriorities);
    EXPECT_EQ(manager.gameplayFailCompleteAd, &manager.adsPriorities);
    EXPECT_EQ(manager.gameplayPauseAd, &manager.adsPriorities);
}

TEST_F(AdsManagerSetupTest, ADuplicateGoesAwayWithoutSettingUpTheNetworksAgain) {
    AdsManagerHandler& first = createManager();
    frames(1);
    // Clears the first manager's calls, so whatever the journal holds later came from the
    // duplicate.
    journal.calls.clear();

    createManager();
    // The duplicate's object is gone once this frame has run.
    frames(1);
    EXPECT_TRUE(AdsManagerHandler::adsManager(*engine).refersTo(first));
    EXPECT_EQ(engine->objects().size(), 1u);
    EXPECT_THAT(journal.calls, IsEmpty());
    EXPECT_EQ(dialogs.shown.size(), 1u);

    ads.adColony.onRewardGranted.raise("colony-rewarded", true, "coins", 10);
    ads.chartboost.onRewardedVideoCompleted.raise("Default", 10);
    // One reward from each network. A duplicate that was still subscribed would raise the count
    // above 2.
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsManagerSetupTest, AFailingStepEndsTheSetUpButGuardedRequestsDoNot) {
    // Set-up goes from Plexa to AdColony to Chartboost. A failure in `plexa.initialize` or
    // `adcolony.configure` stops all that follows, while the other failures are caught where they
    // happen. The flags tell whether a call was reached, not whether it worked, since the journal
    // also records calls that fail.
    const struct {
        const char* failing;
        bool plexaInitialised;
        bool adColonyRequested;
        bool chartboostCached;
    } cases[] = {
        {"admob.create", true, true, true},
        {"facebook.create", true, true, true},
        {"adcolony.request", true, true, true},
        {"plexa.initialize", true, false, false},
        {"adcolony.configure", true, false, false},
        {"chartboost.cacheInterstitial", true, true, true},
    };
    for (const auto& c : cases) {
        relaunch();
        // Set after relaunch(), which replaces the whole journal and would wipe the failure again.
        journal.failing = {c.failing};
        createManager();
        EXPECT_EQ(journal.count("plexa.initialize plexa-game live"), c.plexaInitialised ? 1 : 0)
            << c.failing;
        // The rewarded zone is requested second, so finding it when `adcolony.request` fails shows
        // that each request is guarded on its own.
        EXPECT_EQ(journal.count("adcolony.request colony-rewarded"), c.adColonyRequested ? 1 : 0)
            << c.failing;
        EXPECT_EQ(journal.count("chartboost.cacheInterstitial Home Screen"),
                  c.chartboostCached ? 1 : 0)
            << c.failing;
        // Caching stops at its own first failure.
        EXPECT_EQ(
            journal.count("chartboost.cacheRewardedVideo Home Screen"),
            c.chartboostCached && std::string(c.failing) != "chartboost.cacheInterstitial" ? 1 : 0)
            << c.failing;
    }
}

TEST_F(AdsManagerSetupTest, FacebookReportsAreLoggedAndOnlyALoadSetsTheFlag) {
    AdsManagerHandler& manager = startedManager();
    const FacebookInterstitialCallbacks& callbacks = ads.facebook.created.back()->callbacks;
    // Reported before any load, when the flag must stay false. The later "timeout" comes after a
    // load and must not take the flag back.
    callbacks.failed("no fill");
    EXPECT_FALSE(manager.isLoaded);
    callbacks.loaded();
    callbacks.failed("timeout");
    callbacks.impressionLogged();
    callbacks.clicked();
    EXPECT_TRUE(manager.isLoaded);
    EXPECT_THAT(
        infoLines(),
        ElementsAre("Interstitial ad failed to load with error: no fill", "Interstitial ad loaded.",
                    "Interstitial ad failed to load with error: timeout",
                    "Interstitial ad logged impression.", "Interstitial ad clicked."));
}

TEST_F(AdsManagerSetupTest, AdColonyReportsKeepTheLastLoadedAdAndRefillTheVideoZone) {
    AdsManagerHandler& manager = startedManager();
    ads.adColony.load("colony-video");
    ads.adColony.load("colony-rewarded");
    ASSERT_NE(manager._ad, nullptr);
    // Each load replaces the kept ad whatever its zone, so the rewarded ad, loaded last, is the
    // one held.
    EXPECT_EQ(manager._ad->zoneId(), "colony-rewarded");
    ads.adColony.onInterstitialExpiring.raise(manager._ad);
    // The expiring ad is from the rewarded zone, yet the request goes to the video zone: the
    // handler does not follow the ad's own zone.
    EXPECT_THAT(journal.calls, ElementsAre("adcolony.request colony-video"));
}

TEST_F(AdsManagerSetupTest, ChartboostRewardsAreHeardOnlyWhileTheManagerIsActive) {
    AdsManagerHandler& manager = startedManager();
    manager.gameObject().setActive(false);
    ads.chartboost.onRewardedVideoCompleted.raise("Default", 5);
    EXPECT_EQ(rewards, 0);
    manager.gameObject().setActive(true);
    // Exactly one reward after switching back on shows that the manager listens again, and only
    // once.
    ads.chartboost.onRewardedVideoCompleted.raise("Default", 5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerSetupTest, AppQuitForgetsTheReturnFromGameplay) {
    startedManager();
    prefs.setInt("ComingFromGP", 1);
    engine->quit();
    // Looks through the entries because getInt() gives 0 for a missing key too and could not tell
    // it from a stored 0.
    for (const auto& entry : prefs.entries()) EXPECT_NE(entry.key, "ComingFromGP");
    EXPECT_EQ(prefs.getInt("consetGDPR"), 1);
}

TEST_F(AdsManagerSetupTest, UsageEventsAreSentOnlyWhileReachable) {
    AdsManagerHandler& manager = startedManager();
    manager.recordPlexaLogs("Level Status", "User Completed Level No.: ", 3);
    system.reachable = false;
    manager.recordPlexaLogs("User ", "Level Paused: ", 4);
    // The network is back before the check, and the event recorded while offline is still absent:
    // it was dropped.
    system.reachable = true;
    EXPECT_THAT(analytics.events(), ElementsAre(MemoryAnalytics::Event{
                                        "Level Status", "User Completed Level No.: ", 3}));
}
