/*
 * Turns a score into the bytes of a MIDI file in two passes. The first flattens setup and notes
 * into events at absolute ticks and sorts them; the second writes them as deltas from the event
 * before, so it relies on that order. The track is built in its own buffer because its byte count
 * goes in front of it. A score that breaks the range checks is refused through require.
 */
#include "platform/audio/MidiFile.h"

#include <algorithm>
#include <string_view>

#include "core/Require.h"

namespace {

struct TrackEvent {
    std::int32_t tick;
    // Note-offs sort before note-ons of the same tick, so a repeated key sounds again.
    int order;
    std::vector<std::uint8_t> bytes;
};

constexpr int kNoteOff = 0;
constexpr int kSetup = 1;
constexpr int kNoteOn = 2;

std::uint8_t dataByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

std::uint8_t status(int kind, int channel) {
    require(channel >= 0 && channel < 16, "MIDI channel out of range");
    return static_cast<std::uint8_t>(kind | channel);
}

// Writes the lowest `bytes` bytes of the value, highest first; higher bits are dropped.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// MIDI's variable-length quantity: seven bits a byte, high bit set on all but the last.
void putVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Five groups of seven bits hold any 32-bit value. They fill lowest first and go out in
    // reverse: 480 splits into 0x60 and 3, and is written 0x83 0x60.
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7f);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

std::vector<TrackEvent> events(const MidiScore& score) {
    std::vector<TrackEvent> list;
    // Microseconds per quarter note, sent as three bytes: 120 beats a minute gives 500000, or 07
    // A1 20.
    const auto microsPerQuarter = static_cast<std::uint32_t>(60'000'000 / score.beatsPerMinute);
    list.push_back({0,
                    kSetup,
                    {0xff, 0x51, 0x03, static_cast<std::uint8_t>(microsPerQuarter >> 16),
                     static_cast<std::uint8_t>(microsPerQuarter >> 8),
                     static_cast<std::uint8_t>(microsPerQuarter)}});
    // The lower number of the time signature is stored as a power of two, so 4, 2 means 4/4.
    list.push_back({0, kSetup, {0xff, 0x58, 0x04, 4, 2, 24, 8}});
    for (const MidiChannelSetup& setup : score.channels) {
        const int c = setup.channel;
        if (c != MidiScore::kDrumChannel)
            list.push_back({0, kSetup, {status(0xc0, c), dataByte(setup.program)}});
        list.push_back({0, kSetup, {status(0xb0, c), 7, dataByte(setup.volume)}});
        list.push_back({0, kSetup, {status(0xb0, c), 10, dataByte(setup.pan)}});
        list.push_back({0, kSetup, {status(0xb0, c), 91, dataByte(setup.reverb)}});
    }
    for (const MidiNote& note : score.notes) {
        // Keeps both ends of the note inside the score, so no event falls after the end marker and
        // the last delta cannot go negative.
        require(note.tick >= 0 && note.length > 0 && note.tick + note.length <= score.lengthTicks,
                "a note lies outside its score");
        list.push_back({note.tick,
                        kNoteOn,
                        {status(0x90, note.channel), dataByte(note.key), dataByte(note.velocity)}});
        list.push_back({note.tick + note.length,
                        kNoteOff,
                        {status(0x80, note.channel), dataByte(note.key), 0}});
    }
    // Stable, so events equal in tick and order keep the order they were added in: the tempo stays
    // first, and setup precedes notes starting at tick 0.
    std::stable_sort(list.begin(), list.end(), [](const TrackEvent& a, const TrackEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    return list;
}

}  // namespace

std::vector<std::uint8_t> writeMidiFile(const MidiScore& score) {
    // The division field has 16 bits, and its top bit would select time-code units instead of
    // ticks per quarter.
    require(score.beatsPerMinute > 0 && score.ticksPerQuarter > 0 && score.ticksPerQuarter < 0x8000,
            "a score needs a tempo and a tick length");
    std::vector<std::uint8_t> track;
    std::int32_t now = 0;
    for (const TrackEvent& event : events(score)) {
        putVariableLength(track, static_cast<std::uint32_t>(event.tick - now));
        track.insert(track.end(), event.bytes.begin(), event.bytes.end());
        now = event.tick;
    }
    // The end marker carries the remaining rest: a last event at 1800 in a score of 1920 ticks
    // leaves a delta of 120.
    putVariableLength(track, static_cast<std::uint32_t>(score.lengthTicks - now));
    track.insert(track.end(), {0xff, 0x2f, 0x00});

    std::vector<std::uint8_t> file;
    putTag(file, "MThd");
    putBigEndian(file, 6, 4);
    putBigEndian(file, 0, 2);  // format 0
    putBigEndian(file, 1, 2);  // one track
    putBigEndian(file, static_cast<std::uint32_t>(score.ticksPerQuarter), 2);
    putTag(file, "MTrk");
    putBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}
