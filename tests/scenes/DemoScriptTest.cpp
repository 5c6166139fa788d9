/*
 * Drives the AdsTest screen by pressing its buttons, raising ad network events and sending back
 * keys, then looks at labels, dialogs, opened links and ad counters. The fixture fills in build
 * settings, hands them to the build list and leaves the screen closed, so each test can prepare
 * stored keys or another scene first. Opening the screen through openTestScreen() has to come
 * before finding its objects by name. Both ad events and the ad manager are reached through the
 * same engine, which is how the tests see what a press led to.
 */
#include <gmock/gmock.h>

#include "core/ObjectLookup.h"
#include "core/ui/Button.h"
#include "core/ui/TextLabel.h"
#include "monetisation/DemoScript.h"
#include "scenes/GameBuildList.h"
#include "tests/monetisation/AdsFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DemoScriptTest : public AdsFixture {
protected:
    DemoScriptTest() {
        // The counter is static and outlives the engine, so without this reset a count from an
        // earlier test would show up in the label.
        DemoScript::recordedLogs = 0;
        auto content = std::make_shared<GameContent>();
        // Refers into content, so the settings have to be filled in before content is moved into
        // the build list below.
        BuildSettings& settings = content->buildSettings;
        settings.androidAdIds.admobInterstitalId = "admob-unit";
        settings.androidAdIds.adColonyVideoZoneId = "colony-video";
        settings.androidAdIds.adColonyRewardedZoneId = "colony-rewarded";
        settings.privacyLinks = {"https://example.com/privacy0"};
        settings.moreAppsLinks = {"https://example.com/more0"};
        // All three places name the same network, so moving on to a lower priority cannot bring
        // another one into play.
        const AdsHandler_Complete_Fail chartboostOnly{
            AdPriority::Chartboost, AdPriority::Chartboost, AdPriority::Chartboost};
        settings.adsPriorities = {chartboostOnly, chartboostOnly};
        settings.storeDetailsPage = "https://example.com/store/details?";
        useBuildList(makeGameBuildList(std::move(content)));
    }

    void openTestScreen() {
        engine->loadSceneNow(*engine->scenes().buildList().indexOf("AdsTest"));
        frames(1);
    }

    [[nodiscard]] GameObject& find(std::string_view name) {
        const LookupResult found = findObject(*engine, name);
        EXPECT_NE(found.object, nullptr) << name;
        return *found.object;
    }
    void press(std::string_view button) { find(button).get<Button>()->press(); }
    // Gives an empty string for an empty list, so a button that did nothing fails the comparison
    // instead of calling back() on an empty vector.
    [[nodiscard]] static std::string lastOf(const std::vector<std::string>& list) {
        return list.empty() ? "" : list.back();
    }
    [[nodiscard]] std::string label(std::string_view name) {
        return find(name).get<TextLabel>()->text;
    }
};

TEST_F(DemoScriptTest, OpeningTheScreenWipesEveryKey) {
    // Mixes int keys with a float one, so the wipe is shown not to depend on a key's type.
    for (const char* key : {"TotalCoinsEarned", "consetGDPR", "TotalLevelsUnlockedMaxico", "sound"})
        prefs.setInt(key, 3);
    prefs.setFloat("Vol", 0.5f);
    openTestScreen();
    EXPECT_THAT(prefs.entries(), IsEmpty());
}

TEST_F(DemoScriptTest, EachWatchedVideoAddsFiftyWhileTheScreenIsActive) {
    openTestScreen();
    EXPECT_EQ(label("demoReward"), "Rewarded = 0");
    ads.chartboost.onRewardedVideoCompleted.raise("Default", 1);
    EXPECT_EQ(label("demoReward"), "Rewarded = 50");
    // The zone matches the adColonyRewardedZoneId set in the constructor. Both networks feed one
    // total: 0 + 50 from Chartboost, then + 50 from AdColony, makes 100.
    ads.adColony.onRewardGranted.raise("colony-rewarded", false, "", 0);
    EXPECT_EQ(label("demoReward"), "Rewarded = 100");

    // Subscribed once, at start-up: a screen switched off and on again no longer counts.
    find("demoScript").setActive(false);
    find("demoScript").setActive(true);
    ads.chartboost.onRewardedVideoCompleted.raise("Default", 1);
    // Still 100 and not 150, although the same event added fifty earlier in this test.
    EXPECT_EQ(label("demoReward"), "Rewarded = 100");
}

TEST_F(DemoScriptTest, TheLogButtonCountsAcrossVisitsWithinARun) {
    openTestScreen();
    EXPECT_EQ(label("text"), "Recorded Logs: 0");
    press("recordLogs");
    press("recordLogs");
    EXPECT_EQ(label("text"), "Recorded Logs: 2");
    // Leaving for scene 0 and opening the screen again gives it a new label, but the static count
    // goes on from 2, so one more press gives 3.
    engine->loadSceneNow(0);
    openTestScreen();
    press("recordLogs");
    EXPECT_EQ(label("text"), "Recorded Logs: 3");
}

TEST_F(DemoScriptTest, EveryBackKeyPressOpensAnExitDialog) {
    openTestScreen();
    // Drops whatever was shown while the screen opened, so the titles below come from the back key
    // alone.
    dialogs.shown.clear();
    // Nothing here closes the first dialog, so the second press shows that an open one does not
    // block another.
    for (int press = 0; press < 2; ++press) {
        input.pressBack();
        frames(3);
    }
    EXPECT_THAT(dialogs.titles(), ElementsAre("Exit Game", "Exit Game"));
}

TEST_F(DemoScriptTest, ButtonsReachTheirEntryPoints) {
    openTestScreen();
    const struct {
        const char* button;
        std::function<bool()> happened;
    } cases[] = {
        {"showAd", [this] { return AdsManagerHandler::loadAdNumber_Gameplay_Fail(*engine) == 1; }},
        {"showBannerAd",
         [this] { return lastOf(system.opened) == "https://example.com/privacy0"; }},
        {"crosspromotionButton",
         [this] { return AdsManagerHandler::crosspromotionToggle(*engine) == 1; }},
        {"showRewardedVideoAd", [this] { return lastOf(dialogs.titles()) == "Ad not available"; }},
        {"rateUs", [this] { return lastOf(dialogs.titles()) == "Rate Us"; }},
        {"moreApps", [this] { return lastOf(system.opened) == "https://example.com/more0"; }},
    };
    // All rows run on one open screen, so effects pile up. The checks on links and dialogs
    // therefore look at the newest entry only, which keeps an earlier row's result from passing
    // for a later one.
    for (const auto& c : cases) {
        press(c.button);
        EXPECT_TRUE(c.happened()) << c.button;
    }
    // None of the presses may touch this second counter; showAd raised only the one checked in its
    // row.
    EXPECT_EQ(AdsManagerHandler::loadAdNumber_MM(*engine), 0);
}

TEST_F(DemoScriptTest, TheScreenBringsAManagerThatGivesWayToTheMenus) {
    openTestScreen();
    ASSERT_TRUE(AdsManagerHandler::adsManager(*engine).alive());
    EXPECT_EQ(AdsManagerHandler::adsManager(*engine)->gameObject().name(), "adsManager");

    // The second half starts over and loads the menu scene first, so its manager is already
    // registered when the test screen arrives with its own.
    relaunch();
    useBuildList(makeGameBuildList(std::make_shared<GameContent>()));
    engine->loadSceneNow(0);
    AdsManagerHandler* menus = AdsManagerHandler::adsManager(*engine).get();
    ASSERT_NE(menus, nullptr);
    openTestScreen();
    EXPECT_EQ(AdsManagerHandler::adsManager(*engine).get(), menus);
    int managers = 0;
    // Counts the components themselves, since the registered pointer alone would not reveal a
    // second manager still living in the scene.
    for (const auto& object : engine->objects())
        managers += object->get<AdsManagerHandler>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}
