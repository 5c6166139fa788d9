/*
 * Runs the main menu as a player would, pressing its buttons and the back key, entering and
 * leaving levels, and then checks what is shown, heard, logged and stored. Most tests prepare
 * stored preferences first and then launch, because the menu reads them as it starts. After that
 * they compare the menu's state with the preferences, the recorded audio and the open dialogs. A
 * last test builds the menu handler alone, without the managers it normally works with, to show
 * which steps are skipped.
 */
#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "core/GraphicsQuality.h"
#include "core/ui/Canvas.h"
#include "core/ui/TextLabel.h"
#include "services/GameClips.h"
#include "sound/SoundManager.h"
#include "tests/doubles/AudioEvents.h"
#include "tests/shipped/MenuFixture.h"

using ::testing::ElementsAre;

class MainMenuTest : public MenuFixture {};

TEST_F(MainMenuTest, StartUpAppliesTheStoredSoundSettingAndTheToggleFlipsIt) {
    // A stored 0 or no value at all means sound on, and any other number means muted. The setting
    // is a mute flag, the reverse of soundState.
    const struct {
        const char* name;
        std::optional<int> stored;
        bool on;
    } cases[] = {{"absent", std::nullopt, true},
                 {"on", 0, true},
                 {"muted", 1, false},
                 {"any other value mutes", 7, false}};
    for (const auto& c : cases) {
        // Clears what the case before stored, which the "absent" case depends on.
        resetSaves();
        if (c.stored) prefs.setInt(PreferenceKeys::Sound, *c.stored);
        launch();
        // The flag, the toggle's picture and the listener volume must agree, so the three are
        // checked together after each change.
        const auto expectSound = [&](bool on, const char* when) {
            EXPECT_EQ(menu().soundState, on) << c.name << when;
            EXPECT_EQ(picture("SoundToggle"), on ? menu().soundOn : menu().SoundOff)
                << c.name << when;
            EXPECT_EQ(audio.listenerVolume(), on ? 1.0f : 0.0f) << c.name << when;
        };
        expectSound(c.on, " at start-up");
        press("settingButton");
        press("SoundToggle");
        expectSound(!c.on, " after one press");
        // A press stores the new state: from on it writes 1, from muted it writes 0. The case that
        // began with 7 therefore ends with 1 after two presses.
        EXPECT_EQ(prefs.getInt(PreferenceKeys::Sound), c.on ? 1 : 0) << c.name;
        press("SoundToggle");
        expectSound(c.on, " after two presses");
        EXPECT_EQ(prefs.getInt(PreferenceKeys::Sound), c.on ? 0 : 1) << c.name;
    }
}

TEST_F(MainMenuTest, TheMenuMusicPlaysAtLaunchAndAgainAtFullVolumeAfterALevel) {
    launch();
    returnFromLevel(0);
    EXPECT_THAT(audioEvents(audio, "_SoundManager/musicSource"),
                ElementsAre("play menu_music loop", "play menu_music loop cut",
                            "play music_usa loop cut", "play menu_music loop cut"));
    // A world's theme turns the same source down to 0.65, so the menu has to set the volume again
    // as well as change the clip.
    EXPECT_FLOAT_EQ(SoundManager::_SoundManager(*engine)->musicSource->volume(), 1.0f);
}

TEST_F(MainMenuTest, EachWorldPlaysItsOwnThemeAt065) {
    launch();
    for (int world : {3, 6}) {
        enterLevel(world, 0);
        // The world's number is the index into WorldMusic, so the expected clip comes from the
        // same table and not from a second list.
        const std::string theme = GameClips::WorldMusic[static_cast<std::size_t>(world)].name;
        EXPECT_EQ(audioEvents(audio, "_SoundManager/musicSource").back(),
                  "play " + theme + " loop cut");
        EXPECT_FLOAT_EQ(SoundManager::_SoundManager(*engine)->musicSource->volume(), 0.65f);
    }
}

TEST_F(MainMenuTest, EachQualityButtonSetsItsLevelAndMarksOnlyItself) {
    launch();
    // Pins the starting level, so the changes below are known to come from the buttons.
    EXPECT_EQ(engine->quality().level(), GraphicsQuality::kDefaultLevel);
    const struct {
        const char* button;
        int level;
    } cases[] = {{"QualityLow", 0}, {"QualityMeduim", 4}, {"QualityHigh", 6}};
    press("settingButton");
    // The canvas is drawn as an overlay while the settings are open and goes back to the camera
    // mode when they close.
    EXPECT_EQ(menu().myCanvas->renderMode, CanvasRenderMode::Overlay);
    for (const auto& c : cases) {
        press(c.button);
        EXPECT_EQ(engine->quality().level(), c.level) << c.button;
        // The three toggles are looked at after each press, since a press has to clear the old
        // mark as well as set its own.
        for (const char* other : {"QualityLow", "QualityMeduim", "QualityHigh"}) {
            EXPECT_EQ(picture(other),
                      other == std::string(c.button) ? "ui/toggle-on" : "ui/toggle-off")
                << c.button << " " << other;
        }
    }
    press("settingBack");
    EXPECT_FALSE(shown("settingsDialoug"));
    EXPECT_EQ(menu().myCanvas->renderMode, CanvasRenderMode::Camera);
    // The engine keeps the level through scene loads, and the new menu's toggles show it; High,
    // pressed last, is not the default, so neither passes by chance.
    returnFromLevel(0);
    EXPECT_EQ(engine->quality().level(), 6);
    press("settingButton");
    EXPECT_EQ(picture("QualityHigh"), "ui/toggle-on");
    EXPECT_EQ(picture("QualityMeduim"), "ui/toggle-off");
    EXPECT_EQ(picture("QualityLow"), "ui/toggle-off");
}

TEST_F(MainMenuTest, ReturnsFromLevelsAlternateAnInterstitialAndACrossPromotion) {
    launch();
    EXPECT_FALSE(logSink.contains("normal ads"));
    // The default of -1 comes back just when nothing is stored, so this shows that a plain launch
    // leaves the key unwritten.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::Navigation, -1), -1);
    std::vector<std::string> ads;
    for (int i = 0; i < 3; ++i) {
        // Clearing the log first ties the line found to this one return.
        logSink.clear();
        returnFromLevel(i);
        for (const char* line : {"normal ads", "promotionads"}) {
            if (logSink.contains(line)) ads.push_back(line);
        }
        EXPECT_EQ(prefs.getInt(PreferenceKeys::ComingFromGP), 0);
        // The default of 9 tells a stored 0 from a missing key.
        EXPECT_EQ(prefs.getInt(PreferenceKeys::Navigation, 9), 0);
    }
    EXPECT_THAT(ads, ElementsAre("normal ads", "promotionads", "normal ads"));
    // The choice between the two is kept in the preferences, not in the menu, which is built anew
    // on each return. After the third return it stands at 1.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::CrossAd), 1);
}

TEST_F(MainMenuTest, AWatchedRewardedVideoPaysSeventyAndUpdatesEveryCoinLabel) {
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, 130);
    launch();
    // Raising the event stands in for a watched video: 130 + 70 = 200, and the labels must follow
    // at once.
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), 200);
    for (const char* label : {"MMScene", "LS_Scene", "SScene"}) EXPECT_EQ(text(label), "200");
    // Gone with its scene, the controller pays nothing more.
    enterLevel(0, 0);
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), 200);
}

// A balance another program left at the top of the int range stays there.
TEST_F(MainMenuTest, ARewardedVideoOnABalanceAtTheTopOfTheRangeKeepsIt) {
    // Twenty below the largest int, so adding 70 would overflow. The sum has to stop at the
    // maximum.
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, std::numeric_limits<int>::max() - 20);
    launch();
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), std::numeric_limits<int>::max());
}

TEST_F(MainMenuTest, TheScreenFlagsFollowTheScreens) {
    launch();
    using Step = void (MainMenuScriptHandler::*)();
    // Each case names the calls made from the main menu, the two flags expected afterwards and the
    // screen that must then be visible.
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool inLevelSelection;
        bool inSelectionScene;
        const char* screen;
    } cases[] = {
        {"store", {&MainMenuScriptHandler::showSelectionScene}, false, true, "selectionScene"},
        {"level list",
         {&MainMenuScriptHandler::showSelectionScene, &MainMenuScriptHandler::showLevelSelection},
         true,
         false,
         "levelSelection"},
        {"level list, back",
         {&MainMenuScriptHandler::showLevelSelection, &MainMenuScriptHandler::backFromLevel},
         false,
         false,
         "mainMenu"},
        {"level list, one step back",
         {&MainMenuScriptHandler::showLevelSelection,
          &MainMenuScriptHandler::backFromLevelSelection},
         false,
         true,
         "selectionScene"},
        {"store, one step back",
         {&MainMenuScriptHandler::showSelectionScene,
          &MainMenuScriptHandler::backFromLevelSelection},
         false,
         false,
         "mainMenu"},
        {"world selection keeps the store's flag",
         {&MainMenuScriptHandler::showSelectionScene, &MainMenuScriptHandler::selectedPlayer},
         false,
         true,
         "WorldSelection"},
    };
    for (const auto& c : cases) {
        // Steps back from whatever screen the case before ended on. World selection leads back to
        // the store, so one more step is needed to reach the main menu with both flags cleared.
        menu().backFromLevel();
        menu().backFromLevelSelection();
        menu().BackFromWorlSelection();
        menu().backFromLevelSelection();
        // The steps are pointers to member functions, so they are called on the current menu
        // directly, without going through the buttons.
        for (Step step : c.steps) (menu().*step)();
        EXPECT_EQ(menu().inLevelSelection, c.inLevelSelection) << c.name;
        EXPECT_EQ(menu().inSelectionScene, c.inSelectionScene) << c.name;
        EXPECT_TRUE(shown(c.screen)) << c.name;
    }
}

TEST_F(MainMenuTest, OnlyTheStoreStepBackShowsTheCrossPromotion) {
    launch();
    menu().showSelectionScene();
    menu().showLevelSelection();
    // The same method serves two screens. From the level list it goes to the store and leaves the
    // toggle alone, and from the store it goes to the main menu and flips it.
    menu().backFromLevelSelection();
    EXPECT_EQ(AdsManagerHandler::crosspromotionToggle(*engine), 0) << "level list to store: none";
    menu().backFromLevelSelection();
    EXPECT_EQ(AdsManagerHandler::crosspromotionToggle(*engine), 1) << "store to main menu: one";
}

TEST_F(MainMenuTest, TheBackKeyGivesOneResponsePerScreen) {
    launch();
    // One press and one frame. If two screens answered the same press, the checks would find a
    // second dialog or a screen too far back.
    const auto back = [this] {
        input.pressBack();
        frames(1);
    };
    back();
    EXPECT_EQ(dialogs.openDialogs().size(), 1u) << "the exit dialog, once";
    // Closed here so that the later counts of open dialogs start from zero.
    ASSERT_TRUE(dialogs.dismiss());

    press("settingButton");
    back();
    EXPECT_FALSE(shown("settingsDialoug"));
    EXPECT_EQ(dialogs.openDialogs().size(), 0u);

    press("showSelectionScene");
    frames(1);
    // Moves the store on to an item that the balance does not cover, so buying opens the
    // not-enough-coins panel.
    press("leftRightState(true)");
    press("buyProduct");
    ASSERT_TRUE(shown("notEnoughCoins"));
    back();
    EXPECT_TRUE(shown("selectionScene")) << "not-enough-coins panel back to the store";
    EXPECT_FALSE(shown("notEnoughCoins"));
    press("leftRightState(false)");

    press("selectedPlayer");
    back();
    EXPECT_TRUE(shown("selectionScene")) << "world selection back to the store";
    EXPECT_FALSE(shown("WorldSelection"));
    // Read before the key press because the promotion shows as a change of the toggle, whatever
    // its value was.
    const int toggle = AdsManagerHandler::crosspromotionToggle(*engine);
    back();
    EXPECT_TRUE(shown("mainMenu")) << "store back to the main menu";
    EXPECT_NE(AdsManagerHandler::crosspromotionToggle(*engine), toggle)
        << "with its cross-promotion";

    // Called directly from the main menu, without passing through the store, and the back key then
    // returns to the main menu.
    menu().showLevelSelection();
    back();
    EXPECT_TRUE(shown("mainMenu")) << "level list back to the main menu";
    EXPECT_EQ(dialogs.openDialogs().size(), 0u);
}

TEST_F(MainMenuTest, TheFirstLaunchGrantsTheStartingCoinsOnce) {
    // A missing key is what marks a first launch, so removing it makes the grant due. The 40 coins
    // show whether it adds to the balance or replaces it.
    prefs.deleteKey(PreferenceKeys::FirstTimeComing);
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, 40);
    launch();
    // The grant sets the balance rather than adding to it.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::TotalCoinsEarned), kFirstRunCoins);
    EXPECT_EQ(text("MMScene"), std::to_string(kFirstRunCoins));
    // Puts back a balance that differs from the grant. If returning to the menu granted again, the
    // label would show kFirstRunCoins and not 40.
    prefs.setInt(PreferenceKeys::TotalCoinsEarned, 40);
    returnFromLevel(0);
    EXPECT_EQ(text("MMScene"), "40");
}

TEST_F(MainMenuTest, TheLinkButtonsOpenTheRateDialogTheGamesAndTheSocialPage) {
    launch();
    press("rateUsApp");
    ASSERT_NE(dialogs.top(), nullptr);
    EXPECT_EQ(dialogs.top()->title, "Rate Us");
    // The dialog is closed before the next buttons are pressed, and the result shows that one was
    // really open.
    ASSERT_TRUE(dialogs.dismiss());
    press("moreAppsButtonClicked");
    press("Fb");
    EXPECT_THAT(system.openedAddresses(),
                ElementsAre("https://example.com/games", "https://example.com/social"));
    // The three button presses give three clicks. This is checked before Fb is called directly
    // below.
    EXPECT_THAT(audioEvents(audio, "_SoundManager/sfxSource"),
                ElementsAre("play button_click", "play button_click cut", "play button_click cut"));

    // With no address the call logs an error and opens nothing, so the count of opened pages stays
    // at two.
    menu().socialPage.clear();
    menu().Fb();
    EXPECT_THAT(logSink.errors(),
                ElementsAre("the build has no social page address; nothing opened"));
    EXPECT_EQ(system.openedAddresses().size(), 2u);
}

// A build list whose menu lacks the cross-scene managers: each step that needs one logs a line
// and is skipped, and the rest of the menu works.
class MenuWithoutManagersTest : public EngineFixture {};

TEST_F(MenuWithoutManagersTest, EachStepNeedingAMissingManagerIsLoggedAndSkipped) {
    GameObject& coins = object("MMScene");
    auto& label = coins.add<TextLabel>();
    label.text = "unchanged";
    auto& menu = object("mmsh").add<MainMenuScriptHandler>();
    menu.MMScene = label;
    // No loading delay, so the two frames that follow are enough for the menu to run its start-up
    // steps.
    menu.loadingDelayTime = 0.0f;
    frames(2);
    menu.RewardedTimer();
    input.pressBack();
    frames(1);
    // The order follows the calls: start-up reports the music and then the coin labels,
    // RewardedTimer the video, and the back key the exit dialog.
    EXPECT_THAT(logSink.errors(),
                ElementsAre("the menu has no sound manager; the menu music skipped",
                            "the menu has no coin bank; the coin labels skipped",
                            "the menu has no ad manager; the rewarded video skipped",
                            "the menu has no ad manager; the exit dialog skipped"));
    // The label was connected to the menu, so its old text shows that the coin step was skipped
    // and not run with an empty balance.
    EXPECT_EQ(label.text, "unchanged");
    EXPECT_EQ(audio.listenerVolume(), 1.0f) << "the stored sound setting still applies";
}
