// The windowed game takes the mouse, keys and fingers and reaches the same controls the scripts
// use.

#include "tests/app/WindowedGameTest.h"

// Feeds mouse, key and finger events to a running game and checks their effect, both in the game's
// state and in the colours of screenshot pixels. Each event helper queues its event and then runs
// a frame, so a result can be read straight after the call. Widget positions come from the layout
// in window pixels, so one point serves both as a place to click and as a pixel to sample. Keys
// and fingers stay down across calls until their release is sent.
TEST_F(WindowedGameTest, AdsTestScreenTakesClicksOnItsDialogButtonsAndAds) {
    start("AdsTest");
    frames(2);
    ASSERT_NE(app->dialogs().top(), nullptr) << "the consent dialog opens at launch";
    const Screenshot consent = shot("consent");
    ASSERT_EQ(consent.width, 1280);
    ASSERT_EQ(consent.height, 720);
    EXPECT_GT(consent.colours(), 20u);
    // Laid out while the dialog is open, because top() is null once Ok has been pressed; the copy
    // then serves the click below.
    const DialogLayout dialog = layOutDialog(*app->dialogs().top(), kWindow);
    EXPECT_GT(difference(consent.at(dialog.buttons[0].centre() - glm::vec2(60.0f, 0.0f)),
                         consent.at({4.0f, 4.0f})),
              100)
        << "the Ok button stands out";

    click(dialog.buttons[0].centre());
    EXPECT_EQ(app->dialogs().top(), nullptr) << "Ok was pressed";
    click(boxOf("recordLogs").centre());
    EXPECT_EQ(label("text"), "Recorded Logs: 1");
    seconds(1.5);  // the networks start and load their ads

    const Screenshot screen = shot("ads-test");
    const PixelBox rewarded = boxOf("showRewardedVideoAd");
    EXPECT_GT(difference(screen.at(rewarded.min + glm::vec2(8.0f)), screen.at({4.0f, 4.0f})), 100);

    // A rewarded video closed early pays nothing; one watched to its end pays.
    click(rewarded.centre());
    frames(2);
    ASSERT_NE(app->ads().shownAd(), nullptr);
    const Screenshot ad = shot("ad");
    EXPECT_GT(difference(ad.at(rewarded.centre()), screen.at(rewarded.centre())), 60)
        << "the ad covers the screen";
    click(layOutAd(kWindow).close.centre());
    frames(2);
    EXPECT_EQ(app->ads().shownAd(), nullptr);
    EXPECT_EQ(label("demoReward"), "Rewarded = 0");
    seconds(1.5);
    click(rewarded.centre());
    // No close click this time: 50 frames pass and the label ends at 50, not 100, so the showing
    // that was closed early added nothing.
    seconds(2.5);
    EXPECT_EQ(label("demoReward"), "Rewarded = 50");
}

TEST_F(WindowedGameTest, GameplayShowsThePlayerWhereItStandsAndTakesKeysAndClicks) {
    startPlaying();
    seconds(0.5);
    ASSERT_TRUE(GameplayScript_Handler::gsh(app->engine())->gameObject().activeInHierarchy());

    const Screenshot play = shot("play");
    EXPECT_GT(play.colours(), 50u);
    // Found by tag, whatever the object is called; inactive candidates are skipped, and if several
    // match, the last one wins.
    GameObject* player = nullptr;
    for (const auto& candidate : app->engine().objects()) {
        if (candidate->compareTag("Player") && candidate->activeInHierarchy())
            player = candidate.get();
    }
    ASSERT_NE(player, nullptr);
    const glm::vec2 chest =
        SceneView::of(app->engine(), kWindow.x / kWindow.y)
            .toPixel(player->transform().position() + glm::vec3(0, 1.2f, 0), kWindow);
    // Hidden for one picture only, and shown again before the keys are tried. If the figure were
    // drawn elsewhere, the chest pixel would look alike in both pictures.
    player->setActive(false);
    const Screenshot empty = shot("no-player");
    player->setActive(true);
    EXPECT_GT(difference(play.at(chest), empty.at(chest)), 60) << "the figure stands at its object";

    const glm::vec3 start = player->transform().position();
    // Seen from where the camera stood: it follows the player, who stays in the middle.
    const SceneView before = SceneView::of(app->engine(), kWindow.x / kWindow.y);
    const auto onScreen = [&](glm::vec3 at) { return before.toPixel(at, kWindow); };
    const glm::vec2 startPixel = onScreen(start);
    key(SDL_SCANCODE_D, true);
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f);
    seconds(0.3);
    EXPECT_GT(glm::distance(player->transform().position(), start), 0.3f) << "D runs the player";
    EXPECT_GT(onScreen(player->transform().position()).x, startPixel.x + 10.0f)
        << "to the right of the screen, whichever way the camera looks";
    // D is still down here, so two directions add up: left unscaled, (1, 1) would have a length of
    // about 1.41 and fail the check.
    key(SDL_SCANCODE_UP, true);
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f) << "diagonals are no faster";
    key(SDL_SCANCODE_D, false);
    key(SDL_SCANCODE_UP, false);
    EXPECT_EQ(app->input().move(), glm::vec2(0.0f));

    key(SDL_SCANCODE_ESCAPE, true);
    key(SDL_SCANCODE_ESCAPE, false);
    ASSERT_TRUE(object("pauseScreen").activeInHierarchy()) << "Escape is the back key";
    const Screenshot pause = shot("pause");
    // Measured while the pause screen is up; the same pixel in the picture taken during play shows
    // what was there before.
    const PixelBox resume = boxOf("resumeGameplay");
    EXPECT_GT(
        difference(pause.at(resume.min + glm::vec2(8.0f)), play.at(resume.min + glm::vec2(8.0f))),
        60);
    click(resume.centre());
    EXPECT_FALSE(object("pauseScreen").activeInHierarchy());

    // Ends the level by a direct call instead of playing it through, then gives the complete
    // screen 44 frames to appear.
    GameplayScript_Handler::gsh(app->engine())->levelFail_CompleteStatusEvent(true);
    seconds(2.2);
    ASSERT_TRUE(object("completeScreen").activeInHierarchy());
    const Screenshot complete = shot("complete");
    const PixelBox next = boxOf("next");
    const PixelBox panel = boxOf("completeScreen");
    EXPECT_GT(difference(complete.at(next.min + glm::vec2(8.0f)),
                         complete.at(panel.min + glm::vec2(30.0f, 120.0f))),
              100)
        << "the Next button stands out on its screen";
}

TEST_F(WindowedGameTest, OneFingerHoldsTheStickWhileAnotherRolls) {
    startPlaying();
    seconds(0.5);
    const PixelBox stick = boxOf("buttons1");
    // The stick's centre mirrored across the window: a stick centred at x = 200 would give x =
    // 1080, at the same height.
    const glm::vec2 roll{kWindow.x - stick.centre().x, stick.centre().y};
    const glm::vec3 start = object("Player").transform().position();

    finger(SDL_FINGERDOWN, 7, stick.centre());
    // A whole stick height up from its centre is twice the distance to its edge, so a length of 1
    // also shows that the push is capped.
    finger(SDL_FINGERMOTION, 7, stick.centre() + glm::vec2(0.0f, -stick.size.y));
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f) << "pushed to its edge";
    // Finger 8 has not touched down yet. Were its motion taken for the stick's, a point at the
    // centre would bring the length back to 0.
    finger(SDL_FINGERMOTION, 8, stick.centre());
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f) << "only its own finger moves it";

    finger(SDL_FINGERDOWN, 8, roll);
    finger(SDL_FINGERUP, 8, roll);
    EXPECT_EQ(object("Player").get<Animator>()->currentState(), "Roll");
    EXPECT_NEAR(glm::length(app->input().move()), 1.0f, 1e-3f) << "the stick is still held";
    seconds(0.5);
    EXPECT_GT(glm::distance(object("Player").transform().position(), start), 0.5f);

    finger(SDL_FINGERUP, 7, stick.centre());
    EXPECT_EQ(app->input().move(), glm::vec2(0.0f)) << "let go, the stick springs back";
}
