// The whole game from a fresh install, as a player goes through it: consent, the store, a world,
// its level list, a level won by play, and back to the menu.

#include <gmock/gmock.h>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

using ::testing::HasSubstr;

// One process plays the whole path, so each step leans on the ones before it: the purchase spends
// the balance printed first, and the win unlocks the level that the last two prints look up. The
// script only acts and prints. The checks come after the process has ended, so a step that goes
// wrong may first show as a wrong line further down the output.
TEST(GameFlowScenarioTest, FromLaunchThroughTheStoreToAWonLevelAndBack) {
    // The empty directory is what makes this a first launch, with a consent dialog for `dialog Ok`
    // to answer and the opening balance still unspent. In the run below, the origin seen from (4,
    // 4) lies equally far along negative x and negative z, so the unit direction is -0.707 on both
    // axes and the way is about 5.7 m.
    TempDirectory scratch;
    // USA's first level: its cut scene, then the objective; the player runs from (4, 4) to the
    // target at the origin long before the gun's delay (4 to 6 s) runs out.
    const BinaryRun result = runHeadless(scratch, "--seed 1 --script -",
                                         "frames 1\n"
                                         "dialog Ok\n"
                                         "seconds 2.5\n"
                                         "print MMScene\n"
                                         "press showSelectionScene\n"
                                         "frames 1\n"
                                         "press leftRightState(true)\n"
                                         "print costOfPlayerText\n"
                                         "press buyProduct\n"
                                         "press selectedPlayer\n"
                                         "print WorldSelection\n"
                                         "press ShowWorldSelection(0)\n"
                                         "seconds 10\n"
                                         "press OkButton\n"
                                         "print LS_Scene\n"
                                         "print selectLevel(0)/lock\n"
                                         "print selectLevel(1)/lock\n"
                                         "press selectLevel(0)\n"
                                         "frames 1\n"
                                         "print-scene\n"
                                         "seconds 6\n"
                                         "press displayTimerScript\n"
                                         "print-colour Player\n"
                                         "move -0.707 -0.707\n"
                                         "seconds 1.4\n"
                                         "move 0 0\n"
                                         "seconds 6\n"
                                         "print completeScreen\n"
                                         "press completeScreen/home\n"
                                         "frames 1\n"
                                         "print-scene\n"
                                         "seconds 3\n"
                                         "print MMScene\n"
                                         "print-prefs\n"
                                         "press showSelectionScene\n"
                                         "press selectedPlayer\n"
                                         "press ShowWorldSelection(0)\n"
                                         "seconds 10\n"
                                         "press OkButton\n"
                                         "print selectLevel(1)/lock\n"
                                         "print selectLevel(2)/lock\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The output is compared whole, so a missing, extra or reordered line fails. The balances
    // follow one sum: 200 at the start, less the 150 the character costs, leaves the 50 on the
    // level list, and the win's 25 makes the 75 that both the menu and TotalCoinsEarned show. The
    // preferences come in byte order of their keys, capitals before small letters, so a newly
    // stored key has to be added here at its sorted place.
    EXPECT_EQ(result.out,
              "MMScene: 200\n"
              "costOfPlayerText: 150\n"
              "WorldSelection: active\n"
              "LS_Scene: 50\n"
              "selectLevel(0)/lock: inactive\n"
              "selectLevel(1)/lock: active\n"
              "scene: USA\n"
              // The character bought and chosen, "Bodyguard", in its colours.
              "Player: 0.150 0.150 0.180\n"
              "completeScreen: active\n"
              "scene: MainMenu\n"
              "MMScene: 75\n"
              "ComingFromGP=0\n"
              "CrossAd=1\n"
              "FirstTimeComing_1=1\n"
              "Navigation=0\n"
              "SelectedLevel=0\n"
              "SelectedWorld=0\n"
              "TotalCoinsEarned=75\n"
              "TotalLevelsUnlockedUSA=1\n"
              "UnlockedPlayer0=1\n"
              "UnlockedPlayer1=1\n"
              "consetGDPR=1\n"
              "currentSelectedPlayer=1\n"
              // The next visit's level list opens the level the win unlocked.
              "selectLevel(1)/lock: inactive\n"
              "selectLevel(2)/lock: active\n");
    // The first return from a level ever brings an interstitial.
    EXPECT_THAT(result.err, HasSubstr("normal ads"));
}

// Two runs share one directory, so what the second sees of the first can only have come through
// the saved preferences. The two settings differ in this: the sound choice is carried over, while
// the quality chosen in the first run is not.
TEST(GameFlowScenarioTest, TheSoundAndQualitySettingsApplyAndTheMuteOutlastsTheRun) {
    TempDirectory scratch;
    // Storing the consent beforehand takes the place of the `dialog Ok` step, so the script can go
    // straight to the settings.
    const BinaryRun first = runHeadless(scratch, "--script -",
                                        "set-pref consetGDPR 1\n"
                                        "seconds 2.5\n"
                                        "press settingButton\n"
                                        "press SoundToggle\n"
                                        "press QualityLow\n"
                                        "print-quality\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The full description is compared, so a change to any one setting of the lowest quality, or
    // to its wording, shows here.
    EXPECT_EQ(
        first.out,
        "quality: 0 Lowest (resolution scale 0.33, shadows off, anti-aliasing 1x, sky off: the "
        "scene drawn smaller and stretched onto the window, without shadows, not anti-aliased, "
        "against the horizon's colour, figures and round shapes from coarser meshes; screens at "
        "the window's size)\n");
    // No consent is set this time because the first run's value is still in the store. The quality
    // is printed before any button is pressed, so it shows what a launch starts with.
    const BinaryRun second = runHeadless(scratch, "--script -",
                                         "frames 1\n"
                                         "print-quality\n"
                                         "press settingButton\n"
                                         "press SoundToggle\n"
                                         "print-prefs\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.out, HasSubstr("quality: 4 Medium"));
    // This run's press flips what the first run stored, so two presses across two launches end at
    // 0. Had the first press been forgotten, this one would have counted as the first and left the
    // other value.
    EXPECT_THAT(second.out, HasSubstr("sound=0\n"));
}
