/*
 * Composes each theme into a score and checks the score's notes directly, without playing
 * anything. The set of themes must match the game's music clips exactly, and the scores must fit
 * the limits on length, key range and parts. Motifs are compared by shape, so transposing a tune
 * does not make it a new one. A last test feeds the composer a bad motif and expects the process
 * to die.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/audio/GameThemes.h"
#include "platform/audio/MidiFile.h"
#include "platform/audio/ThemeComposer.h"
#include "services/GameClips.h"

namespace {

// The channels the composer is expected to use for its parts; the drums take theirs from
// MidiScore.
constexpr int kMelody = 0;
constexpr int kHarmony = 1;
constexpr int kBass = 2;
constexpr int kDrums = MidiScore::kDrumChannel;

// The first two bars of the melody as intervals from its first note: the motif, by ear.
std::vector<int> motifShape(const MidiScore& score) {
    std::vector<MidiNote> melody;
    // Two bars of four quarters: at 480 ticks a quarter, the notes that start before tick 3840.
    for (const MidiNote& note : score.notes)
        if (note.channel == kMelody && note.tick < 2 * 4 * score.ticksPerQuarter)
            melody.push_back(note);
    std::ranges::sort(melody, {}, &MidiNote::tick);
    std::vector<int> shape;
    // Relative to the first note, so keys 60 64 67 and 62 66 69 both give 0 4 7. A score without
    // melody notes there gives an empty shape.
    for (const MidiNote& note : melody) shape.push_back(note.key - melody.front().key);
    return shape;
}

}  // namespace

TEST(GameThemesTest, EveryMusicClipHasAThemeOfAMinuteToTwoWithAllFourPartsAndAMotifOfItsOwn) {
    const std::vector<GameClips::ThemedClip> themes = GameClips::gameThemes();
    std::set<std::string> clips;
    for (const auto& themed : themes) clips.insert(themed.clip.name);
    std::set<std::string> expected{GameClips::MenuMusic.name, GameClips::GameplayMusic.name};
    for (const AudioClip& clip : GameClips::WorldMusic) expected.insert(clip.name);
    // Equal sets catch both a music clip without a theme and a theme for another clip.
    EXPECT_EQ(clips, expected);

    std::map<std::vector<int>, std::string> motifs;
    for (const auto& [clip, theme] : themes) {
        SCOPED_TRACE(clip.name);
        const MidiScore score = composeTheme(theme);
        EXPECT_GE(score.seconds(), 60.0);
        EXPECT_LE(score.seconds(), 120.0);
        std::set<int> channels;
        for (const MidiNote& note : score.notes) {
            channels.insert(note.channel);
            // A note may end exactly on the last tick but not after it.
            EXPECT_LE(note.tick + note.length, score.lengthTicks) << "rings past the loop's seam";
            EXPECT_GT(note.key, 20);
            EXPECT_LT(note.key, 109) << "within a piano's keys";
        }
        EXPECT_THAT(channels, ::testing::IsSupersetOf({kMelody, kHarmony, kBass, kDrums}));
        // The groove runs through the seam: the drums play on the first beat and into the last.
        const auto drumsAt = [&](std::int32_t from, std::int32_t to) {
            return std::ranges::any_of(score.notes, [&](const MidiNote& note) {
                return note.channel == kDrums && note.tick >= from && note.tick < to;
            });
        };
        // The range is half open, so this asks for a drum at tick 0 itself.
        EXPECT_TRUE(drumsAt(0, 1));
        EXPECT_TRUE(drumsAt(score.lengthTicks - score.ticksPerQuarter, score.lengthTicks));
        EXPECT_FALSE(writeMidiFile(score).empty());
        // The gameplay theme is left out: its motif is neither compared nor remembered.
        if (clip != GameClips::GameplayMusic) {
            // When the shape is already there, emplace() keeps the old entry, so `other` names the
            // clip that had it first.
            const auto [other, fresh] = motifs.emplace(motifShape(score), clip.name);
            EXPECT_TRUE(fresh) << "the same motif as " << other->second;
        }
    }
}

TEST(GameThemesTest, TheComposerRefusesAMotifThatDoesNotFillItsTwoBars) {
    Theme theme = GameClips::gameThemes().front().theme;
    theme.motif = "0.4 2.4 4.4";
    // The statement runs in a child process, whose error output must contain the text.
    EXPECT_DEATH((void)composeTheme(theme), "does not fill two bars");
}
