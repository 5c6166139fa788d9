/*
 * Drives a level frame by frame through the fixture to check the play-phase countdown and its
 * offer of extra time. The usual path is to enter a level, start play with a chosen time, run
 * until half a second is left and the offer appears, then let the spinner fill, reward a video,
 * pause, or decide the level. Time, spinner and text are read back from the timer and the
 * controller. The frame counts rest on 60 frames a second and a spinner step of 0.004 a frame, the
 * first taken in the frame that shows the offer.
 */
#include <cmath>

#include "core/GameObject.h"
#include "core/ui/Colour.h"
#include "tests/shipped/PlayPhaseFixture.h"
#include "tests/support/ByName.h"

namespace {

struct Format {
    const char* name;
    float seconds;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Format. Without it a failure would list raw bytes.
void PrintTo(const Format& format, std::ostream* out) { *out << format.seconds << " s"; }

class CountdownFormatTest : public ::testing::TestWithParam<Format> {};

// Fractions are cut, not rounded: 119.99 gives 01:59. Negative and NaN input give 00:00, and 3e9,
// too large for a 32-bit int, comes out as 16666:39, which is 999999 seconds.
TEST_P(CountdownFormatTest, MinutesAndWholeSeconds) {
    EXPECT_EQ(TimerScript::formatTimeLeft(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    CountdownTimes, CountdownFormatTest,
    ::testing::Values(Format{"OverAMinute", 65.0f, "Time Left: 01:05"},
                      Format{"JustUnderAMinute", 59.9f, "Time Left: 00:59"},
                      Format{"JustUnderTwoMinutes", 119.99f, "Time Left: 01:59"},
                      Format{"TenMinutes", 600.0f, "Time Left: 10:00"},
                      Format{"UnderASecond", 0.3f, "Time Left: 00:00"},
                      Format{"PastZero", -0.2f, "Time Left: 00:00"},
                      Format{"NotANumber", std::nanf(""), "Time Left: 00:00"},
                      Format{"BeyondAnyCountdown", 3e9f, "Time Left: 16666:39"}),
    byName);

}  // namespace

class CountdownTest : public PlayPhaseFixture {
protected:
    Colour timerColour() { return controller().timerText->colour; }
};

TEST_F(CountdownTest, ThePlayPhaseShowsTheLevelsTimeAndCountsAtTheClocksRate) {
    enterLevel(0, 0);
    reachObjective();
    EXPECT_EQ(text("timerText"), "") << "nothing counts before the play phase";
    EXPECT_EQ(timer().time, 65.0f);
    press("displayTimerScript");
    frames(2);
    EXPECT_EQ(text("timerText"), "Time Left: 01:04");
    runSeconds(5.0);
    // One frame's time per step at this frame rate: about five seconds fewer.
    EXPECT_NEAR(timer().time, 65.0f - 5.0f, 0.1f);
    EXPECT_EQ(text("timerText"), "Time Left: 00:59");
    EXPECT_FALSE(shown("rewardedAd"));
}

TEST_F(CountdownTest, TurnsRedBelowTenSecondsAndStaysRedAfterExtraTime) {
    enterLevel(0, 0);
    startPlayWith(10.1f);
    // Two frames cost about 0.03 s, so 10.1 is still above ten; the next 0.15 s take it below.
    frames(2);
    EXPECT_NE(timerColour(), Colour::red());
    runSeconds(0.15);
    EXPECT_LT(timer().time, 10.0f);
    EXPECT_EQ(timerColour(), Colour::red());

    ASSERT_TRUE(runUntilOffer());
    frames(30);  // watching the video
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    runSeconds(1.0);
    EXPECT_GT(timer().time, 10.0f);
    // The time is at most 0.5 when the video pays 15 s, so a second later about 14.4 is left:
    // above ten, yet still red.
    EXPECT_EQ(text("timerText"), "Time Left: 00:14");
    EXPECT_EQ(timerColour(), Colour::red()) << "nothing turns it back";
}

TEST_F(CountdownTest, HalfASecondLeftShowsTheOfferAndStartsTheSpinnerInThatFrame) {
    enterLevel(0, 0);
    startPlayWith(0.56f);
    int frame = 0;
    // At about 0.0167 s a frame, 0.56 passes 0.5 on the fourth step. The ten-frame bound ends the
    // loop if the clock stands still, and the assertion after it then fails.
    while (timer().time > 0.5f && frame < 10) {
        EXPECT_FALSE(shown("rewardedAd")) << "frame " << frame;
        EXPECT_EQ(spinner(), 0.0f) << "frame " << frame;
        frames(1);
        ++frame;
    }
    ASSERT_LE(timer().time, 0.5f);
    EXPECT_TRUE(shown("rewardedAd"));
    EXPECT_TRUE(timer().stopTimer);
    EXPECT_FLOAT_EQ(spinner(), 0.004f);
    const float left = timer().time;

    controller().timerText->text = "";
    frames(1);
    EXPECT_EQ(text("timerText"), "Time Left: 00:00") << "one last display update";
    controller().timerText->text = "";
    frames(3);
    EXPECT_EQ(text("timerText"), "");
    EXPECT_EQ(timer().time, left) << "the countdown has ended";
    // One increment in the frame of the offer, one in the display frame and three more make five.
    EXPECT_FLOAT_EQ(spinner(), 5 * 0.004f);
}

// The spinner switches the timer off when it passes 0.99: 247 * 0.004 = 0.988 is short of that,
// 248 * 0.004 = 0.992 is past it. The failed screen follows two seconds after that frame, so it is
// checked at 1.95 and 2.05 s.
TEST_F(CountdownTest, AFullSpinnerSwitchesTheTimerOffAndTheLevelFailsTwoSecondsLater) {
    enterLevel(0, 0);
    startPlayWith(0.52f);
    ASSERT_TRUE(runUntilOffer());
    frames(246);  // 247 increments, the first in the time-out frame
    EXPECT_LT(spinner(), 0.99f);
    EXPECT_TRUE(shown("timerScript"));
    EXPECT_FALSE(controller().performed);

    frames(1);
    EXPECT_GT(spinner(), 0.99f);
    EXPECT_FALSE(shown("timerScript"));
    EXPECT_FALSE(shown("rewardedAd"));
    EXPECT_TRUE(controller().performed);

    runSeconds(1.95);
    EXPECT_FALSE(shown("failedScreen"));
    runSeconds(0.1);
    EXPECT_TRUE(shown("failedScreen"));
    EXPECT_FALSE(shown("completeScreen"));
}

TEST_F(CountdownTest, TheOfferHoldsWhilePausedAndAPausedRewardStillGivesTheTime) {
    enterLevel(0, 0);
    startPlayWith(0.52f);
    ASSERT_TRUE(runUntilOffer());
    frames(10);
    press("pauseGameDialoug");
    const float held = spinner();
    // 400 frames would fill the spinner even from empty, as 248 are enough, so an unchanged value
    // proves that the pause holds it.
    frames(400);
    EXPECT_EQ(spinner(), held);
    EXPECT_TRUE(shown("rewardedAd"));
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    EXPECT_GT(timer().time, 15.0f);
    press("resumeGameplay");
    frames(300);
    EXPECT_TRUE(shown("timerScript"));
    EXPECT_FALSE(controller().performed);
}

TEST_F(CountdownTest, AStoppedSpinnerKeepsTheTimerOn) {
    enterLevel(0, 0);
    startPlayWith(0.52f);
    ASSERT_TRUE(runUntilOffer());
    frames(9);
    timer().stopSpinner = true;
    frames(400);
    // The tenth increment is the last: one from the offer's frame and nine from the frames before
    // stopSpinner was set. The 400 frames after it would otherwise fill the spinner.
    EXPECT_NEAR(spinner(), 10 * 0.004f, 1e-5f);
    EXPECT_TRUE(shown("timerScript"));
    EXPECT_FALSE(controller().performed);
}

TEST_F(CountdownTest, AWatchedVideoDuringTheOfferAddsTimeAndTheCountdownRunsAgain) {
    enterLevel(0, 0);
    startPlayWith(0.52f);
    ASSERT_TRUE(runUntilOffer());
    frames(30);
    const float left = timer().time;
    ASSERT_LE(left, 0.5f);

    // The reward takes effect inside raise(): no frame passes before the checks, yet the time is
    // up by 15 s less one step, the offer is hidden and the spinner is back at zero.
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    // The first step takes its frame off at once.
    EXPECT_NEAR(timer().time, left + controller().timeToBeAlotedAfterRewardedVideo - kFrameSeconds,
                1e-4f);
    EXPECT_EQ(controller().timeToBeAlotedAfterRewardedVideo, 15.0f);
    EXPECT_FALSE(shown("rewardedAd"));
    EXPECT_EQ(spinner(), 0.0f);
    EXPECT_FALSE(timer().stopTimer);

    frames(2);
    EXPECT_EQ(text("timerText"), "Time Left: 00:15");
    runSeconds(1.0);
    EXPECT_NEAR(timer().time, left + 15.0f - 1.0f, 0.1f)
        << "one chain of steps, at the clock's rate";
    EXPECT_EQ(text("timerText"), "Time Left: 00:14");
    EXPECT_EQ(spinner(), 0.0f);
    EXPECT_TRUE(shown("timerScript"));

    // Out of time again: the offer comes back.
    runSeconds(14.5);
    // About 14.4 s were left, so the clock passed 0.5 some 0.6 s before this point, well short of
    // the four seconds an offer lasts.
    EXPECT_TRUE(shown("rewardedAd"));
}

// Only a video watched while the offer is up buys time.
enum class Moment { BeforePlay, WhileCounting, AfterTheOfferRanOut };

class CountdownRewardWithoutOfferTest : public CountdownTest,
                                        public ::testing::WithParamInterface<Moment> {};

TEST_P(CountdownRewardWithoutOfferTest, ChangesNothing) {
    const Moment when = GetParam();
    enterLevel(0, 0);
    reachObjective();
    if (when == Moment::AfterTheOfferRanOut) timer().time = 0.52f;
    if (when != Moment::BeforePlay) {
        press("displayTimerScript");
        frames(3);
    }
    if (when == Moment::AfterTheOfferRanOut) {
        ASSERT_TRUE(runUntilOffer());
        // With the increment from the offer's own frame these make at least 248, enough to fill
        // the spinner and switch the timer off.
        frames(247);
        ASSERT_FALSE(shown("timerScript"));
    }
    const float left = timer().time;
    const float fill = spinner();

    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    EXPECT_EQ(timer().time, left);
    EXPECT_EQ(spinner(), fill);
    EXPECT_FALSE(shown("rewardedAd"));
    frames(60);
    // Only a running clock loses time here, one frame's worth per frame. A second chain would take
    // 2 s instead of 1 and miss the 1e-3 tolerance.
    const float counted = when == Moment::WhileCounting ? 60 * kFrameSeconds : 0.0f;
    EXPECT_NEAR(timer().time, left - counted, 1e-3f) << "no second chain of steps";
}

INSTANTIATE_TEST_SUITE_P(CountdownMoments, CountdownRewardWithoutOfferTest,
                         ::testing::Values(Moment::BeforePlay, Moment::WhileCounting,
                                           Moment::AfterTheOfferRanOut),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Moment::BeforePlay:
                                     return "BeforePlay";
                                 case Moment::WhileCounting:
                                     return "WhileCounting";
                                 case Moment::AfterTheOfferRanOut:
                                     return "AfterTheOfferRanOut";
                             }
                             return "";
                         });

TEST_F(CountdownTest, AVideoWatchedInTheTimeOutFrameStillCountsDownOnce) {
    enterLevel(0, 0);
    startPlayWith(3.0f);
    ASSERT_TRUE(runUntilOffer());
    // No frame passes between the offer and the reward, so a step still pending from the time-out
    // frame could go on beside the new chain. With two chains the second below would cost about 2
    // s.
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    const float granted = timer().time;
    runSeconds(1.0);
    EXPECT_NEAR(granted - timer().time, 1.0f, 0.05f) << "one countdown chain, not two";
}

// A video started from the offer holds the offer while it shows, on whichever network shows it.
struct OfferVideo {
    const char* name;
    // Networks emptied first, so that the next one of the rewarded waterfall shows the video.
    std::vector<AdNetworkId> empty;
    AdOutcome outcome;
};

const OfferVideo kOfferVideos[] = {
    {"PlexaWatched", {}, AdOutcome::Finished},
    {"PlexaSkipped", {}, AdOutcome::Skipped},
    {"ChartboostWatched", {AdNetworkId::Plexa, AdNetworkId::AdColony}, AdOutcome::Finished},
    {"ChartboostSkipped", {AdNetworkId::Plexa, AdNetworkId::AdColony}, AdOutcome::Skipped},
};

class CountdownOfferVideoTest : public CountdownTest,
                                public ::testing::WithParamInterface<OfferVideo> {};

TEST_P(CountdownOfferVideoTest, TheOfferHoldsWhileTheVideoShows) {
    for (const AdNetworkId network : GetParam().empty) ads.setFill(network, AdFill::Empty);
    enterLevel(0, 0);
    startPlayWith(0.52f);
    ASSERT_TRUE(runUntilOffer());
    frames(180);  // three seconds into the offer's four
    press("RewardedTimer");
    frames(1);
    ASSERT_NE(ads.shownAd(), nullptr);
    const float held = spinner();
    // The video starts with about 181 increments done, or 0.724. These 100 frames would add 0.4
    // and fill the spinner if it ran, so an unchanged value proves the hold.
    frames(100);
    EXPECT_EQ(spinner(), held);
    ASSERT_TRUE(ads.finishShownAd(GetParam().outcome));
    frames(2);
    if (GetParam().outcome == AdOutcome::Finished) {
        EXPECT_GT(timer().time, 15.0f);
        EXPECT_FALSE(shown("rewardedAd"));
    } else {
        EXPECT_TRUE(shown("rewardedAd"));
        // About 67 increments are still missing from 248, so 100 frames are enough for the resumed
        // spinner to fill.
        frames(100);
        EXPECT_TRUE(controller().performed) << "without the reward the offer runs out";
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, CountdownOfferVideoTest, ::testing::ValuesIn(kOfferVideos),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the level is decided its clock stands still, and no time is offered for it: not when the
// clock would have run out behind the outcome screen, not while the offer was already up.
struct Decision {
    const char* name;
    bool complete;
    bool offerUp;
};

class CountdownDecidedTest : public CountdownTest,
                             public ::testing::WithParamInterface<Decision> {};

TEST_P(CountdownDecidedTest, StopsTheClockAndOffersNothing) {
    const Decision& decision = GetParam();
    enterLevel(0, 0);
    startPlayWith(decision.offerUp ? 1.0f : 3.0f);
    if (decision.offerUp) {
        ASSERT_TRUE(runUntilOffer());
    }
    frames(2);
    controller().levelFail_CompleteStatusEvent(decision.complete);
    frames(2);
    const float left = timer().time;
    const std::string shownText = text("timerText");
    EXPECT_FALSE(shown("rewardedAd")) << "the offer goes with the decision";

    // Six seconds outlast both ways the clock could still act: 3 s would reach the offer after
    // about 2.5, and an open offer would fill in about four. They also cover the two-second wait
    // for the screen.
    runSeconds(6.0);
    EXPECT_EQ(timer().time, left);
    EXPECT_EQ(text("timerText"), shownText);
    EXPECT_FALSE(shown("rewardedAd"));
    EXPECT_TRUE(shown(decision.complete ? "completeScreen" : "failedScreen"));
    AdsManagerHandler::onRewardedAdShown(*engine).raise();
    frames(2);
    EXPECT_EQ(timer().time, left) << "a late video buys no time for a decided level";
}

INSTANTIATE_TEST_SUITE_P(Decisions, CountdownDecidedTest,
                         ::testing::Values(Decision{"WonWhileCounting", true, false},
                                           Decision{"FailedWhileCounting", false, false},
                                           Decision{"WonWhileTheOfferIsUp", true, true}),
                         byName);
