/*
 * Opens the rate, exit and consent dialogs through a started ad manager and presses their buttons
 * on the dialog double. The effects are read from the system double, which records opened pages
 * and quits.
 */
#include <gmock/gmock.h>

#include "tests/monetisation/AdsFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdsDialogsTest : public AdsFixture {};

TEST_F(AdsDialogsTest, RateDialogSendsThePlayerToTheStorePageOfThisApp) {
    AdsManagerHandler& manager = startedManager();
    // Both entry points must give the same dialog, so each runs through all the checks, with the
    // records cleared in between.
    for (void (AdsManagerHandler::*open)() :
         {&AdsManagerHandler::showRateUsDialoug, &AdsManagerHandler::openRateUs}) {
        dialogs.shown.clear();
        system.opened.clear();
        (manager.*open)();
        ASSERT_THAT(dialogs.titles(), ElementsAre("Rate Us"));
        const Dialog& rate = dialogs.shown.back();
        EXPECT_EQ(rate.message, "Did you like our game? Then rate our game.");
        ASSERT_EQ(rate.buttons.size(), 2u);
        EXPECT_EQ(rate.buttons[1].label, "Not interested");
        // Pressed before "Sure", while nothing has been opened yet, so the empty list is this
        // button's own result.
        dialogs.press("Not interested");
        EXPECT_THAT(system.opened, IsEmpty());
        dialogs.press("Sure");
        EXPECT_THAT(system.opened,
                    ElementsAre("https://example.com/store/details?id=com.example.guard"));
        logSink.clear();
        rate.dismissAction();
        EXPECT_THAT(infoLines(), ElementsAre("dismiss listener"));
    }
}

TEST_F(AdsDialogsTest, ExitDialogQuitsOnlyOnYes) {
    AdsManagerHandler& manager = startedManager();
    manager.showExitMenu();
    // A second request is not held back while the first dialog is up: two are shown.
    manager.showExitMenu();
    ASSERT_THAT(dialogs.titles(), ElementsAre("Exit Game", "Exit Game"));
    const Dialog& exit = dialogs.shown.back();
    EXPECT_EQ(exit.message, "Do you really want to exit this game?");
    EXPECT_FALSE(exit.dismissAction);
    dialogs.press("No");
    EXPECT_EQ(system.quits, 0);
    dialogs.press("Yes");
    EXPECT_EQ(system.quits, 1);
}

TEST_F(AdsDialogsTest, APluginFailureIsSwallowed) {
    AdsManagerHandler& manager = startedManager();
    // Makes each attempt to show a dialog fail; the three calls must neither throw nor log.
    journal.failing = {"dialogs.show"};
    manager.showConsetDialoug();
    manager.showRateUsDialoug();
    manager.showExitMenu();
    EXPECT_THAT(dialogs.shown, IsEmpty());
    EXPECT_THAT(logSink.lines(), IsEmpty());
}

TEST_F(AdsDialogsTest, TheConsentDialogOpensThePageThatPrivacyPolicyReturns) {
    // This account takes the second privacy link, so a page fixed to the first one would be
    // noticed.
    AdsManagerHandler& manager =
        startedManager([](AdsManagerHandler& m) { m.androidRelease = GameLaunchAccount::Ostrevo; });
    manager.showConsetDialoug();
    dialogs.press("Terms and Conditions");
    EXPECT_THAT(system.opened, ElementsAre(manager.privacyPolicy().value()));
    EXPECT_EQ(system.opened.front(), "https://example.com/privacy1");
}
