/*
 * Turns a Theme into a MidiScore by walking six sections bar by bar and appending timed notes to
 * one shared score. The Arranger's constructor looks up the scale and parses both melody texts, so
 * a malformed motif is refused before any note is written. compose then calls arrangeSection for
 * each section, which lays down harmony, bass and drums for every bar and afterwards the melody in
 * two-bar phrases. Scale degrees stay abstract until key turns them into MIDI keys, and every part
 * goes through note, which appends without sorting, so notes are grouped by part rather than
 * ordered by tick.
 */
#include "platform/audio/ThemeComposer.h"

#include <sstream>
#include <vector>

#include "core/Require.h"

namespace {

constexpr int kTicksPerQuarter = 480;
// With 480 ticks to a quarter a sixteenth is 120 ticks, a bar 1920 and the whole piece 6 * 8 *
// 1920 = 92160.
constexpr int kSixteenth = kTicksPerQuarter / 4;
constexpr int kStepsPerBar = 16;
constexpr int kBar = kSixteenth * kStepsPerBar;
constexpr int kBarsPerSection = 8;
constexpr int kSections = 6;
constexpr int kMotifSteps = 2 * kStepsPerBar;

constexpr int kMelody = 0;
constexpr int kHarmony = 1;
constexpr int kBass = 2;
constexpr int kSecondMelody = 3;
constexpr int kDrums = MidiScore::kDrumChannel;
constexpr int kCrash = 49;
constexpr int kSnare = 38;

// Position and length are in sixteenths from the motif's start, and the degree is relative to the
// tonic, so one parsed motif can be shifted, moved by octaves or stretched when played.
struct MotifNote {
    int step = 0;
    int steps = 2;
    int degree = 0;
    int semitones = 0;
};

// Semitones above the tonic, rising and all below 12. The number of entries is what counts as an
// octave in degrees: seven for most modes, five for the pentatonic.
std::vector<int> scaleOf(Mode mode) {
    switch (mode) {
        case Mode::Major:
            return {0, 2, 4, 5, 7, 9, 11};
        case Mode::Minor:
            return {0, 2, 3, 5, 7, 8, 10};
        case Mode::Dorian:
            return {0, 2, 3, 5, 7, 9, 10};
        case Mode::Mixolydian:
            return {0, 2, 4, 5, 7, 9, 10};
        case Mode::HarmonicMinor:
            return {0, 2, 3, 5, 7, 8, 11};
        case Mode::PhrygianDominant:
            return {0, 1, 4, 5, 7, 8, 10};
        case Mode::Pentatonic:
            return {0, 2, 4, 7, 9};
    }
    return {0, 2, 4, 5, 7, 9, 11};
}

// Two bars of melody out of its text (see Theme.h).
std::vector<MotifNote> parseMotif(const std::string& text, const std::string& theme) {
    std::vector<MotifNote> notes;
    std::istringstream in(text);
    std::string token;
    int step = 0;
    while (in >> token) {
        if (token == "|") continue;
        // The note takes the step reached so far, and the step moves on only once the length is
        // known. For example `4#.3` read at step 8 gives degree 4, one semitone up, three steps
        // long, and the next token starts at step 11.
        MotifNote note{step, 2, 0, 0};
        const auto dot = token.find('.');
        std::string pitch = token.substr(0, dot);
        if (dot != std::string::npos) note.steps = std::stoi(token.substr(dot + 1));
        require(note.steps > 0, "a motif note of " + theme + " has no length");
        step += note.steps;
        // A rest has already advanced the step, so it takes up time without leaving a note.
        if (pitch == "r") continue;
        if (pitch.back() == '#' || pitch.back() == 'b') {
            note.semitones = pitch.back() == '#' ? 1 : -1;
            // The accidental has to go before the rest of the text is read as a number, which may
            // be negative.
            pitch.pop_back();
        }
        note.degree = std::stoi(pitch);
        notes.push_back(note);
    }
    // Phrases are placed exactly two bars apart, so a motif of any other length would leave a gap
    // or run into the next one.
    require(step == kMotifSteps, "a motif of " + theme + " does not fill two bars");
    return notes;
}

// Division rounding down rather than towards zero, for a positive b: -1 over 7 gives -1, and so
// does -7, while -8 gives -2. This keeps the index that key derives from it from going negative.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Keeps a reference to the theme, which must therefore outlive it. The score is moved out at the
// end, so one Arranger composes one piece.
class Arranger {
public:
    explicit Arranger(const Theme& theme)
        : theme_(theme),
          scale_(scaleOf(theme.mode)),
          motif_(parseMotif(theme.motif, theme.name)),
          answer_(parseMotif(theme.answer, theme.name)) {}

    MidiScore compose() {
        score_.ticksPerQuarter = kTicksPerQuarter;
        score_.beatsPerMinute = theme_.beatsPerMinute;
        score_.lengthTicks = kSections * kBarsPerSection * kBar;
        score_.channels = {
            {kMelody, theme_.melodyProgram, 110, 64, 50},
            {kHarmony, theme_.harmonyProgram, 78, 40, 60},
            {kBass, theme_.bassProgram, 100, 64, 20},
            {kSecondMelody, theme_.secondMelodyProgram, 88, 88, 50},
            {kDrums, 0, 96, 64, 30},
        };
        for (int section = 0; section < kSections; ++section) arrangeSection(section);
        return std::move(score_);
    }

private:
    // Splits the degree into whole octaves and an index into the scale. With tonic 72 in Major,
    // degree -2 is octave -1 and index 5, giving 72 - 12 + 9 = 69.
    [[nodiscard]] int key(int degree, int semitones = 0, int octave = 0) const {
        const int size = static_cast<int>(scale_.size());
        const int octaves = floorDiv(degree, size);
        const int index = degree - octaves * size;
        return theme_.tonic + 12 * (octaves + octave) + scale_[static_cast<std::size_t>(index)] +
               semitones;
    }

    // Folds a key into the octave that starts `low`.
    static int fold(int value, int low) {
        while (value < low) value += 12;
        while (value >= low + 12) value -= 12;
        return value;
    }

    void note(int channel, int tick, int length, int keyValue, int velocity) {
        score_.notes.push_back({tick, length, channel, keyValue, velocity});
    }

    // The degrees a motif moves by over a chord: up to the chord's root, kept within a fourth.
    [[nodiscard]] int shiftFor(int chord, int home) const {
        const int size = static_cast<int>(scale_.size());
        // With seven degrees the result stays within -3 to 3: a chord on 4 over a home of 0 moves
        // the motif down 3 instead of up 4. With five degrees the limit is 2.
        int shift = chord - home;
        while (shift > size / 2) shift -= size;
        while (shift < -size / 2) shift += size;
        return shift;
    }

    void arrangeSection(int section) {
        // Sections count from 0 here, so 2 is the bridge, 4 the quiet section and 5 the last.
        const bool bridge = section == 2;
        const bool quiet = section == 0 || section == 4;
        const std::array<int, 8>& chords = bridge ? theme_.bridgeChords : theme_.verseChords;
        const int start = section * kBarsPerSection * kBar;
        for (int bar = 0; bar < kBarsPerSection; ++bar) {
            const int at = start + bar * kBar;
            const int chord = chords[static_cast<std::size_t>(bar)];
            playHarmony(at, chord, quiet);
            playBass(at, chord, quiet);
            const bool fill = bar == kBarsPerSection - 1 && (section == 2 || section == 5);
            playDrums(at, !quiet, fill, bar == 0 && section != 2 && section != 4);
        }
        if (section == 4) {
            // The motif at half speed, twice, on the second instrument.
            for (int half = 0; half < 2; ++half)
                playMotif(kSecondMelody, motif_, start + half * 4 * kBar, 0, 0, 84, 2);
            // Leaving here keeps the main melody silent in the quiet section. Each half-speed
            // motif lasts four bars, so two of them fill it.
            return;
        }
        const std::vector<MotifNote>& opening = bridge ? answer_ : motif_;
        const std::vector<MotifNote>& closing = bridge ? motif_ : answer_;
        const int octave = section == 3 ? 1 : 0;
        const int home = chords[0];
        // In a verse this reads motif, motif, answer, answer; in the bridge it reads answer,
        // answer, motif, answer. Both close on the answer.
        const std::array<const std::vector<MotifNote>*, 4> phrase{&opening, &opening, &closing,
                                                                  &answer_};
        for (int part = 0; part < 4; ++part) {
            const int at = start + part * 2 * kBar;
            // Only the middle phrases follow the harmony, taking the chord of their own first bar
            // (bar 2 or 4, from 0). The first and last stay at written pitch, so the section opens
            // and closes on its home notes.
            const int shift = part == 1 || part == 2
                                  ? shiftFor(chords[static_cast<std::size_t>(part * 2)], home)
                                  : 0;
            playMotif(kMelody, *phrase[static_cast<std::size_t>(part)], at, shift, octave, 100, 1);
            if (section == 5)
                playMotif(kSecondMelody, *phrase[static_cast<std::size_t>(part)], at, shift, -1, 76,
                          1);
        }
    }

    void playMotif(int channel, const std::vector<MotifNote>& motif, int at, int shift, int octave,
                   int velocity, int stretch) {
        for (const MotifNote& n : motif) {
            const int tick = at + n.step * kSixteenth * stretch;
            // The 20 ticks taken off leave a gap before the next note, so a repeated key is struck
            // again. The shortest note, one sixteenth unstretched, still lasts 100 ticks.
            const int length = n.steps * kSixteenth * stretch - 20;
            // Notes on the beat lean in; those between the eighths fall back.
            const int accent = n.step % 4 == 0 ? 8 : (n.step % 2 == 0 ? 0 : -8);
            note(channel, tick, length, key(n.degree + shift, n.semitones, octave),
                 velocity + accent);
        }
    }

    // Stacks every other scale degree on the root and folds each key on its own into the twelve
    // keys from tonic - 17, so chords change with small leaps but may be inverted. With tonic 72
    // in Major, the chord on 0 becomes 60, 64, 55.
    [[nodiscard]] std::array<int, 3> chordKeys(int root) const {
        const int low = theme_.tonic - 17;
        return {fold(key(root, 0, -1), low), fold(key(root + 2, 0, -1), low),
                fold(key(root + 4, 0, -1), low)};
    }

    void playHarmony(int at, int root, bool quiet) {
        const std::array<int, 3> chord = chordKeys(root);
        const int velocity = quiet ? 56 : 66;
        // Each voice starts `spread` ticks after the one before and is shortened by the same
        // amount, so all three end together. A strum's voices enter at 0, 18 and 36 ticks and stop
        // at 300.
        const auto stab = [&](int step, int length, int spread) {
            for (int i = 0; i < 3; ++i) {
                note(kHarmony, at + step * kSixteenth + i * spread, length - i * spread,
                     chord[static_cast<std::size_t>(i)], velocity);
            }
        };
        switch (theme_.harmony) {
            case HarmonyStyle::Pad:
                stab(0, kBar - 10, 0);
                break;
            case HarmonyStyle::OffbeatStabs:
                for (int step : {2, 6, 10, 14}) stab(step, kSixteenth - 10, 0);
                break;
            case HarmonyStyle::Strum:
                for (int step : {0, 6, 8, 12}) stab(step, 2 * kSixteenth + 60, 18);
                break;
            case HarmonyStyle::Arpeggio: {
                constexpr std::array<int, 8> kOrder{0, 1, 2, 3, 2, 1, 0, 1};
                for (int i = 0; i < 8; ++i) {
                    const int which = kOrder[static_cast<std::size_t>(i)];
                    // Index 3 is not a fourth chord tone but the first one an octave up, the peak
                    // of the arpeggio.
                    const int k =
                        which == 3 ? chord[0] + 12 : chord[static_cast<std::size_t>(which)];
                    note(kHarmony, at + i * 2 * kSixteenth, 2 * kSixteenth - 20, k, velocity);
                }
                break;
            }
        }
    }

    void playBass(int at, int root, bool quiet) {
        // Root and fifth are folded separately into the twelve keys from here, so the fifth can
        // lie below the root: with tonic 72 in Major, the chord on 0 has root 36 and fifth 31.
        const int low = theme_.tonic - 41;
        const int rootKey = fold(key(root), low);
        const int fifth = fold(key(root + 4), low);
        const int velocity = quiet ? 80 : 96;
        const auto hit = [&](int step, int steps, int k) {
            note(kBass, at + step * kSixteenth, steps * kSixteenth - 20, k, velocity);
        };
        switch (theme_.bass) {
            case BassStyle::Roots:
                for (int step : {0, 4, 8, 12}) hit(step, 4, rootKey);
                break;
            case BassStyle::Octaves:
                for (int step = 0; step < kStepsPerBar; step += 2)
                    hit(step, 2, step % 4 == 0 ? rootKey : rootKey + 12);
                break;
            case BassStyle::RootFifth:
                hit(0, 4, rootKey);
                hit(8, 4, fifth);
                hit(12, 2, rootKey);
                break;
            case BassStyle::Tango:
                // The habanera: a dotted eighth, a sixteenth and two eighths, twice.
                for (int half : {0, 8}) {
                    hit(half, 3, rootKey);
                    hit(half + 3, 1, fifth);
                    hit(half + 4, 2, rootKey + 12);
                    hit(half + 6, 2, fifth);
                }
                break;
        }
    }

    void playDrums(int at, bool full, bool fill, bool crash) {
        if (crash) note(kDrums, at, 4 * kSixteenth, kCrash, 92);
        // In a fill bar the groove stops halfway, leaving steps 8 to 15 to the toms and the snare
        // roll.
        const int steps = fill ? kStepsPerBar / 2 : kStepsPerBar;
        for (const DrumPart& part : theme_.drums) {
            if (part.fullOnly && !full) continue;
            // Checked before the loop below indexes the pattern by step.
            require(part.pattern.size() == kStepsPerBar,
                    "a drum pattern of " + theme_.name + " is not sixteen steps");
            for (int step = 0; step < steps; ++step) {
                const char hit = part.pattern[static_cast<std::size_t>(step)];
                if (hit == '.') continue;
                // Any character other than `.`, `X` and `x` counts as a soft hit. Outside the full
                // sections all hits lose 16, so an accent falls from 112 to 96.
                const int velocity = hit == 'X' ? 112 : (hit == 'x' ? 90 : 62);
                note(kDrums, at + step * kSixteenth, kSixteenth - 10, part.key,
                     full ? velocity : velocity - 16);
            }
        }
        if (!fill) return;
        // Toms falling an eighth each, over a snare roll that grows into the next bar.
        for (int i = 0; i < 4; ++i) {
            note(kDrums, at + (8 + 2 * i) * kSixteenth, 2 * kSixteenth - 10,
                 theme_.fillKeys[static_cast<std::size_t>(i)], 96 + 4 * i);
        }
        // The velocity climbs by 6 a step, from 50 at step 8 to 92 at step 15.
        for (int step = 8; step < kStepsPerBar; ++step)
            note(kDrums, at + step * kSixteenth, kSixteenth - 10, kSnare, 50 + 6 * (step - 8));
    }

    const Theme& theme_;
    std::vector<int> scale_;
    std::vector<MotifNote> motif_;
    std::vector<MotifNote> answer_;
    MidiScore score_;
};

}  // namespace

MidiScore composeTheme(const Theme& theme) { return Arranger(theme).compose(); }
