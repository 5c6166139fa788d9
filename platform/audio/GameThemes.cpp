/*
 * Holds the game's music as data: one function per theme, giving tempo, scale, chords, melody,
 * instruments and drum patterns. gameThemes pairs the themes with the clips they play under, and
 * addGameSounds turns each pair into a MIDI file once a SoundFont is found. In the melodies the
 * number after each dot is a length, and the lengths on each side of a bar line add up to 16, the
 * same as the characters in a drum pattern. An edited line should keep both counts.
 */
#include "platform/audio/GameThemes.h"

#include "services/GameClips.h"

namespace GameClips {

namespace {

// General MIDI programs and drum keys by name.
namespace Program {
// Programs count from 0 as in the MIDI message itself, while printed General MIDI lists often
// count from 1: Flute is 73 here and 74 there.
constexpr int Piano = 0, Vibraphone = 11, Accordion = 21, TangoAccordion = 23, NylonGuitar = 24,
              CleanGuitar = 27, AcousticBass = 32, FingeredBass = 33, PickedBass = 34,
              FretlessBass = 35, Violin = 40, Pizzicato = 45, Harp = 46, Strings = 48,
              SlowStrings = 49, Trumpet = 56, Brass = 61, Oboe = 68, Clarinet = 71, Flute = 73,
              Sitar = 104, Koto = 107;
}
namespace Drum {
// These are note numbers on the percussion channel, not programs, so they match the printed
// General MIDI drum list without a shift.
constexpr int Kick = 36, SideStick = 37, Snare = 38, ClosedHat = 42, LowTom = 41, Tambourine = 54,
              HighBongo = 60, LowConga = 64, Cabasa = 69, Shaker = 70, Claves = 75, WoodBlock = 76,
              Splash = 55;
}

// Calm and open: the player chooses, nothing is at stake yet.
Theme menu() {
    using namespace Program;
    // Designated initialisers must follow the order in which Theme declares its fields, and a
    // field left out takes its default. The first bar of the motif shows the count: 4 + 2 + 2 + 6
    // + 2 = 16. The answer closes on 0.8, the home note held for half a bar, as the answers of all
    // the themes here do.
    return {.name = "menu",
            .beatsPerMinute = 100,
            .tonic = 72,
            .mode = Mode::Major,
            .verseChords = {0, 5, 3, 4, 0, 5, 1, 4},
            .bridgeChords = {3, 4, 2, 5, 3, 4, 0, 4},
            .motif = "4.4 2.2 4.2 7.6 6.2 | 5.4 4.2 2.2 4.8",
            .answer = "3.4 2.2 1.2 0.6 1.2 | 2.4 1.2 -1.2 0.8",
            .melodyProgram = Piano,
            .secondMelodyProgram = Vibraphone,
            .harmonyProgram = Strings,
            .bassProgram = FingeredBass,
            .harmony = HarmonyStyle::Pad,
            .bass = BassStyle::Roots,
            .drums = {{Drum::Kick, "X.......x.......", false},
                      {Drum::Snare, "....x.......x...", true},
                      {Drum::ClosedHat, "o.o.o.o.o.o.o.o.", false}}};
}

// Rests count towards the bar too: 2 + 2 + 2 + 4 + 2 (the r.2) + 2 + 2 = 16. In Mixolydian the
// seventh step lies a whole tone under the tonic, so with chords counted from 0 the verse opens G,
// F, C, G.
Theme usa() {
    using namespace Program;
    return {.name = "USA",
            .beatsPerMinute = 128,
            .tonic = 67,
            .mode = Mode::Mixolydian,
            .verseChords = {0, 6, 3, 0, 0, 6, 3, 4},
            .bridgeChords = {3, 3, 0, 0, 1, 1, 6, 4},
            .motif = "0.2 0.2 2.2 4.4 r.2 4.2 5.2 | 6.4 5.2 4.2 2.6 r.2",
            .answer = "7.4 6.2 4.2 5.4 4.2 2.2 | 3.2 2.2 0.4 0.8",
            .melodyProgram = Trumpet,
            .secondMelodyProgram = Brass,
            .harmonyProgram = CleanGuitar,
            .bassProgram = PickedBass,
            .harmony = HarmonyStyle::Strum,
            .bass = BassStyle::Octaves,
            .drums = {{Drum::Kick, "X.....x.X.x.....", false},
                      {Drum::Snare, "....X.......X...", true},
                      {Drum::ClosedHat, "x.x.x.x.x.x.x.x.", false},
                      {Drum::Tambourine, "....x.......x..x", true}}};
}

// The raised seventh of the harmonic minor makes chord 4 major, here E major in A minor, which
// pulls strongly back to chord 0. Verse and bridge both end on it, so each leads into a return
// home.
Theme russia() {
    using namespace Program;
    return {.name = "Russia",
            .beatsPerMinute = 112,
            .tonic = 69,
            .mode = Mode::HarmonicMinor,
            .verseChords = {0, 3, 4, 0, 5, 3, 4, 4},
            .bridgeChords = {5, 2, 3, 4, 5, 3, 4, 4},
            .motif = "4.4 3.2 2.2 3.4 4.2 3.2 | 2.2 1.2 0.4 -1.4 0.4",
            .answer = "7.4 6.2 5.2 4.4 5.2 4.2 | 3.2 2.2 1.4 0.8",
            .melodyProgram = Accordion,
            .secondMelodyProgram = Clarinet,
            .harmonyProgram = Strings,
            .bassProgram = Pizzicato,
            .harmony = HarmonyStyle::Pad,
            .bass = BassStyle::RootFifth,
            .drums = {{Drum::Kick, "X.......X.......", false},
                      {Drum::Snare, "....x..o....x.o.", true},
                      {Drum::ClosedHat, "x...x...x...x...", false}}};
}

// The fastest of the themes: at 140 a beat lasts about 0.43 seconds. The uneven pair 2.3 1.1 fills
// four steps, just as two notes of length 2 would, so the bar still adds up to 16.
Theme maxico() {
    using namespace Program;
    return {.name = "Maxico",
            .beatsPerMinute = 140,
            .tonic = 67,
            .mode = Mode::Major,
            .verseChords = {0, 4, 4, 0, 0, 3, 4, 0},
            .bridgeChords = {3, 3, 0, 0, 4, 4, 0, 4},
            .motif = "0.2 2.2 4.2 7.4 4.2 5.2 4.2 | 2.3 1.1 2.2 3.2 2.8",
            .answer = "4.2 5.2 6.2 7.4 6.2 5.2 4.2 | 3.4 1.2 -1.2 0.8",
            .melodyProgram = Trumpet,
            .secondMelodyProgram = Violin,
            .harmonyProgram = NylonGuitar,
            .bassProgram = AcousticBass,
            .harmony = HarmonyStyle::Strum,
            .bass = BassStyle::RootFifth,
            .drums = {{Drum::Kick, "X.......X.......", false},
                      {Drum::Snare, "....x.......x...", true},
                      {Drum::Shaker, "oxoxoxoxoxoxoxox", false},
                      {Drum::Claves, "X..X..X...X.X...", true}}};
}

// Dorian raises the sixth step of the minor scale, which makes chord 3 major: the verse rocks
// between D minor and G major. A plain minor mode would turn that G minor.
Theme brazil() {
    using namespace Program;
    return {.name = "Brazil",
            .beatsPerMinute = 104,
            .tonic = 74,
            .mode = Mode::Dorian,
            .verseChords = {0, 3, 0, 3, 1, 4, 0, 6},
            .bridgeChords = {5, 4, 3, 2, 1, 4, 0, 4},
            .motif = "4.3 4.1 r.2 2.2 4.2 6.2 7.4 | 6.2 4.2 3.3 2.1 0.8",
            .answer = "2.3 3.3 4.2 5.4 4.2 3.2 | 2.2 0.2 1.4 0.8",
            .melodyProgram = Flute,
            .secondMelodyProgram = Vibraphone,
            .harmonyProgram = NylonGuitar,
            .bassProgram = FingeredBass,
            .harmony = HarmonyStyle::OffbeatStabs,
            .bass = BassStyle::RootFifth,
            .drums = {{Drum::Kick, "x.......X......x", false},
                      {Drum::SideStick, "..x..x....x..x..", true},
                      {Drum::Shaker, "xoooxoooxoooxooo", false}}};
}

// A minus sign belongs to the note and not to its length: -1.3 is the step below the tonic with
// length 3, so the second bar adds up as 3 + 1 + 4 + 8 = 16. This is the only theme with the Tango
// bass.
Theme argentina() {
    using namespace Program;
    return {.name = "Argentina",
            .beatsPerMinute = 116,
            .tonic = 76,
            .mode = Mode::HarmonicMinor,
            .verseChords = {0, 3, 4, 0, 5, 3, 4, 0},
            .bridgeChords = {3, 3, 0, 0, 5, 5, 4, 4},
            .motif = "0.3 2.1 4.4 3.2 2.2 1.4 | -1.3 0.1 1.4 4.8",
            .answer = "7.3 6.1 5.2 4.2 5.3 4.1 3.4 | 2.2 1.2 -1.4 0.8",
            .melodyProgram = TangoAccordion,
            .secondMelodyProgram = Violin,
            .harmonyProgram = SlowStrings,
            .bassProgram = AcousticBass,
            .harmony = HarmonyStyle::OffbeatStabs,
            .bass = BassStyle::Tango,
            .drums = {{Drum::Kick, "x...o...x...o...", false},
                      {Drum::Snare, "............x.x.", true},
                      {Drum::Cabasa, "..o...o...o...o.", false}}};
}

// The second step of this mode is a semitone above the tonic, so chord 1 is F over a home of E.
// Verse and bridge both close by falling from 1 to 0, and chord 4 is not used at all.
Theme turky() {
    using namespace Program;
    return {.name = "Turky",
            .beatsPerMinute = 124,
            .tonic = 64,
            .mode = Mode::PhrygianDominant,
            .verseChords = {0, 1, 0, 1, 0, 6, 1, 0},
            .bridgeChords = {3, 3, 0, 0, 6, 6, 1, 0},
            .motif = "0.2 1.2 2.2 3.2 4.4 3.2 2.2 | 1.2 2.2 1.2 0.2 0.8",
            .answer = "4.2 5.2 4.2 3.2 2.3 3.1 2.2 1.2 | 2.4 1.4 0.8",
            .melodyProgram = Oboe,
            .secondMelodyProgram = Sitar,
            .harmonyProgram = Strings,
            .bassProgram = FretlessBass,
            .harmony = HarmonyStyle::Pad,
            .bass = BassStyle::Roots,
            .drums = {{Drum::LowConga, "X.....X...X.....", false},
                      {Drum::HighBongo, "...x....x...x.x.", false},
                      {Drum::Kick, "X.......X.......", true},
                      {Drum::Tambourine, "x.o.x.o.x.o.x.o.", true}}};
}

// The scale has five notes, so step 5 is already the octave, where the seven-note modes reach it
// at 7, and the chord numbers stay within 0 to 4. This theme alone sets its own fillKeys, which
// run downwards from 50 to 41.
Theme china() {
    using namespace Program;
    return {.name = "China",
            .beatsPerMinute = 100,
            .tonic = 72,
            .mode = Mode::Pentatonic,
            .verseChords = {0, 3, 4, 0, 2, 3, 1, 0},
            .bridgeChords = {3, 4, 2, 3, 3, 4, 1, 0},
            .motif = "2.4 3.2 4.2 5.6 4.2 | 3.2 2.2 1.4 0.8",
            .answer = "5.2 6.2 5.2 4.2 3.4 4.4 | 2.4 1.2 0.2 0.8",
            .melodyProgram = Flute,
            .secondMelodyProgram = Koto,
            .harmonyProgram = Harp,
            .bassProgram = AcousticBass,
            .harmony = HarmonyStyle::Arpeggio,
            .bass = BassStyle::RootFifth,
            .drums = {{Drum::LowTom, "X.......x.x.....", false},
                      {Drum::WoodBlock, "..x...x...x...x.", false},
                      {Drum::ClosedHat, "o.o.o.o.o.o.o.o.", true},
                      {Drum::Splash, "o...............", true}},
            .fillKeys = {50, 47, 43, 41}};
}

}  // namespace

// Returns nine pairs: the menu, the general gameplay clip and seven worlds. The USA theme appears
// twice, under GameplayMusic and as the first world.
std::vector<ThemedClip> gameThemes() {
    std::vector<ThemedClip> themes{{MenuMusic, menu()}, {GameplayMusic, usa()}};
    // The order here must match WorldMusic, since the two are joined by index alone: 0 is the USA
    // and 6 is China. Swapping two entries would swap the music of their worlds.
    const std::vector<Theme> worlds{usa(),       russia(), maxico(), brazil(),
                                    argentina(), turky(),  china()};
    // The loop runs to the number of themes, so WorldMusic needs at least as many entries; a new
    // world has to be added to both lists.
    for (std::size_t world = 0; world < worlds.size(); ++world)
        themes.push_back({WorldMusic[world], worlds[world]});
    return themes;
}

}  // namespace GameClips
