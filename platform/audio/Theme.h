#pragma once

// A piece of the game's music written as data: a key and a mode, two eight-bar chord rounds, a
// two-bar motif and its two-bar answer, the instruments of the four parts and a drum groove.
// ThemeComposer arranges it into six eight-bar sections and turns it into notes.
//
// Melodies are written in scale degrees of the mode, a token a note: `4` is the fifth degree
// (0 is the tonic), `7` an octave above the tonic in a seven-note mode, `-2` below it; `#` or
// `b` after the degree raises or lowers it a semitone; `.N` gives the length in sixteenths
// (default 2, an eighth); `r` is a rest; `|` marks a bar line and is only for the reader.
// Each of motif and answer fills exactly two bars.
//
// Drum patterns hold one character a sixteenth, sixteen a bar: `X` an accent, `x` a hit,
// `o` a soft hit, `.` nothing.

#include <array>
#include <string>
#include <vector>

enum class Mode { Major, Minor, Dorian, Mixolydian, HarmonicMinor, PhrygianDominant, Pentatonic };

// How the harmony part plays the bar's chord.
enum class HarmonyStyle { Pad, OffbeatStabs, Arpeggio, Strum };
// How the bass plays the bar's root.
enum class BassStyle { Roots, Octaves, RootFifth, Tango };

struct DrumPart {
    // General MIDI drum key (36 kick, 38 snare, 42 closed hat, ...).
    int key = 36;
    std::string pattern;
    // Only in the fuller sections.
    bool fullOnly = false;
};

struct Theme {
    std::string name;
    int beatsPerMinute = 120;
    // MIDI key of the tonic in the melody's octave.
    int tonic = 72;
    Mode mode = Mode::Major;
    // The chord of each bar, as the scale degree of its root.
    std::array<int, 8> verseChords{};
    std::array<int, 8> bridgeChords{};
    std::string motif;
    std::string answer;
    // General MIDI programs of the parts.
    int melodyProgram = 0;
    // Takes the motif in the quiet section and doubles the melody in the last.
    int secondMelodyProgram = 0;
    int harmonyProgram = 0;
    int bassProgram = 0;
    HarmonyStyle harmony = HarmonyStyle::Pad;
    BassStyle bass = BassStyle::Roots;
    std::vector<DrumPart> drums;
    // Played on the last two beats of the bridge and of the piece, leading into the next bar.
    std::array<int, 4> fillKeys{50, 48, 47, 45};
};
