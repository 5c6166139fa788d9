// The menu's screens and dialogs in a window: what shows, what hides what, what stands out.

#include "tests/app/WindowedGameTest.h"

// Walks through the menu, store, settings and level selection by clicking, and judges each screen
// by comparing pixels of screenshots. Points are taken relative to a widget's box, so the checks
// follow the layout instead of fixed coordinates. A colour difference above 60 or 100 counts as
// something standing out, one below 30 as the same surface. Each test runs a game of its own with
// its own save directory, so settings changed in one do not reach the next.
TEST_F(WindowedGameTest, MenuAndStoreShowTheirButtonsAndTheCharacterOnSale) {
    startMenu();
    const Screenshot menu = shot("menu");
    const PixelBox play = boxOf("showSelectionScene");
    EXPECT_GT(difference(menu.at(play.min + glm::vec2(8.0f)), menu.at({20.0f, 360.0f})), 100);

    // The cheapest quality level draws the scene at half the size, stretched to the window.
    app->engine().quality().setLevel(0);
    click(play.centre());
    ASSERT_TRUE(object("selectionScene").activeInHierarchy());
    const Screenshot store = shot("store");
    EXPECT_EQ(store.width, 1280);
    const glm::vec2 chest = figureIn("selectionScene");
    EXPECT_GT(difference(store.at(chest), store.at(chest - glm::vec2(150.0f, 0.0f))), 60)
        << "the character for sale stands in the store";
}

// Goes through the consent dialog by hand because startMenu() also waits 2.5 seconds, by which
// time the loading picture is gone.
TEST_F(WindowedGameTest, TheLoadingPictureAndTheSettingsDialogHideTheMenuUnderThem) {
    start("MainMenu");
    frames(2);
    ASSERT_NE(app->dialogs().top(), nullptr);
    click(layOutDialog(*app->dialogs().top(), kWindow).buttons[0].centre());
    ASSERT_TRUE(object("loadingImage").activeInHierarchy());
    const Screenshot loading = shot("loading");
    seconds(2.5);
    const Screenshot menu = shot("menu");
    // Measured once the menu is showing, then used on the earlier loading picture too, to look
    // where the button would show through.
    const PixelBox play = boxOf("showSelectionScene");
    const glm::vec2 playCorner = play.min + glm::vec2(8.0f);
    EXPECT_LT(difference(loading.at(playCorner), loading.at({20.0f, playCorner.y})), 30)
        << "no button shows through the loading picture";

    // Taken before the dialog opens, and 1.75 m above the feet instead of chest height.
    const glm::vec2 head = figureIn("Presidents", 1.75f);
    clickOn("settingButton");
    const Screenshot settings = shot("settings");
    const PixelBox panel = boxOf("settingsDialoug/panel");
    // The panel's own colour 30 pixels in from its left edge, at the same height as the point
    // compared, so shading from top to bottom does not count as a difference.
    const auto panelAt = [&](float y) { return settings.at({panel.min.x + 30.0f, y}); };
    EXPECT_GT(difference(settings.at(playCorner), menu.at(playCorner)), 60);
    EXPECT_LT(difference(settings.at(playCorner), panelAt(playCorner.y)), 30)
        << "the menu's Play button does not peek out behind the dialog";
    EXPECT_LT(difference(settings.at(head), panelAt(head.y)), 30) << "the dialog hides the figure";
    // Must lie off the panel; otherwise the check below would measure the panel's colour and not
    // the darkened menu.
    const glm::vec2 outside{20.0f, 360.0f};
    ASSERT_FALSE(panel.contains(outside));
    EXPECT_LT(brightness(settings.at(outside)), brightness(menu.at(outside)) - 60)
        << "the menu darkens around the dialog";
}

namespace {

// Where a toggle's switch sits: at the right end of its button.
glm::vec2 switchOf(const PixelBox& button) {
    // A button at (100, 200) sized 200 by 40 has its switch at (270, 220).
    return button.min + glm::vec2(button.size.x * 0.85f, button.size.y * 0.5f);
}
// A point of a button clear of its caption and its switch.
glm::vec2 leftEndOf(const PixelBox& button) {
    // For a button at (100, 200) sized 200 by 40 this is (116, 220), level with the switch.
    return button.min + glm::vec2(button.size.x * 0.08f, button.size.y * 0.5f);
}

}  // namespace

TEST_F(WindowedGameTest, SettingsTogglesShowASwitchThatIsOnForTheChosenOnes) {
    startMenu();
    clickOn("settingButton");
    ASSERT_TRUE(object("settingsDialoug").activeInHierarchy());
    const Screenshot before = shot("settings");
    // Looks the box up at the time of the call, not from the picture, so the dialog must still be
    // open and laid out as it was when the picture was taken.
    const auto switchPixel = [&](const Screenshot& picture, const char* toggle) {
        return picture.at(switchOf(boxOf(toggle)));
    };
    // The back button has no switch, so the same spot on it shows a bare button. The next two
    // samples become the on and off colours that later pictures are held against.
    const glm::ivec3 plain = switchPixel(before, "settingBack");
    const glm::ivec3 on = switchPixel(before, "QualityMeduim");
    const glm::ivec3 off = switchPixel(before, "QualityLow");
    for (const char* toggle : {"SoundToggle", "QualityLow", "QualityMeduim", "QualityHigh"}) {
        SCOPED_TRACE(toggle);
        EXPECT_GT(difference(switchPixel(before, toggle), plain), 60) << "a switch, not a button";
        EXPECT_GT(difference(switchPixel(before, toggle), before.at(leftEndOf(boxOf(toggle)))), 60)
            << "the switch stands out on its button";
    }
    // Without this the comparisons with on and off would prove nothing, as one colour could match
    // both.
    EXPECT_GT(difference(on, off), 60);
    EXPECT_LT(difference(switchPixel(before, "SoundToggle"), on), 30) << "the sound starts on";
    EXPECT_LT(difference(switchPixel(before, "QualityHigh"), off), 30);
    EXPECT_GT(difference(before.at(leftEndOf(boxOf("QualityLow"))),
                         before.at(leftEndOf(boxOf("QualityMeduim")))),
              60)
        << "a button that is off is dimmed";

    // Choosing Low must also switch Medium off, though Medium is never clicked; the sound toggle
    // flips by itself.
    clickOn("QualityLow");
    clickOn("SoundToggle");
    const Screenshot after = shot("settings-low");
    EXPECT_LT(difference(switchPixel(after, "QualityLow"), on), 30);
    EXPECT_LT(difference(switchPixel(after, "QualityMeduim"), off), 30);
    EXPECT_LT(difference(switchPixel(after, "SoundToggle"), off), 30);

    // A picture without art of its own is a plain tile: no switch on it.
    object("QualityHigh").get<ButtonImage>()->swap("ui/no-such-picture");
    const Screenshot unknown = shot("settings-unknown");
    const PixelBox high = boxOf("QualityHigh");
    // Two points of one tile now match, where a switch would set them apart.
    EXPECT_LT(difference(unknown.at(switchOf(high)), unknown.at(leftEndOf(high))), 30);
    EXPECT_GT(difference(unknown.at(switchOf(high)), off), 60);
}

TEST_F(WindowedGameTest, ALockedLevelShowsAPadlockOverItsDimmedButton) {
    startMenu();
    clickOn("showSelectionScene");
    clickOn("selectedPlayer");
    clickOn("ShowWorldSelection(0)");
    // The description types itself out, a letter a frame at most; then OK shows.
    for (int frame = 0; frame < 2000 && !object("OkButton").activeSelf(); ++frame) frames(1);
    // The cap of 2000 frames is 100 seconds of game time, so a button that never appears cannot
    // hang the test.
    clickOn("OkButton");
    frames(2);
    // An ad may or may not have come up on the way here; one that did is ended directly, without
    // its close button, and the result of the call is dropped.
    if (app->ads().shownAd()) static_cast<void>(app->ads().finishShownAd(AdOutcome::Skipped));
    frames(2);
    ASSERT_TRUE(object("levelSelection").activeInHierarchy());
    ASSERT_FALSE(object("selectLevel(0)/lock").activeSelf()) << "the first level is open";
    ASSERT_TRUE(object("selectLevel(1)/lock").activeSelf());

    const Screenshot levels = shot("levels");
    const PixelBox open = boxOf("selectLevel(0)");
    const PixelBox locked = boxOf("selectLevel(1)");
    // Takes a point as fractions of the box, so buttons in different places can be compared part
    // by part: (0.84, 0.16) of a 100 by 100 box at (300, 200) is (384, 216).
    const auto at = [&levels](const PixelBox& box, glm::vec2 part) {
        return levels.at(box.min + box.size * part);
    };
    // The padlock's badge on the top-right corner, and the button's face beside its number.
    for (const glm::vec2 part : {glm::vec2(0.84f, 0.16f), glm::vec2(0.15f, 0.75f)}) {
        EXPECT_GT(difference(at(open, part), at(locked, part)), 60) << part.x << ", " << part.y;
    }
    EXPECT_GT(difference(at(locked, {0.84f, 0.16f}), at(locked, {0.15f, 0.75f})), 60)
        << "the padlock stands out on the button";
    // Sampled on the face, clear of the badge, against another locked button further on.
    EXPECT_LT(difference(at(locked, {0.15f, 0.75f}), at(boxOf("selectLevel(5)"), {0.15f, 0.75f})),
              30)
        << "every locked level looks the same";
}
