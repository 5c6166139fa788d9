/*
 * Writes a small score to bytes and parses them again with a reader of its own, so the writer is
 * checked against the MIDI format and not against itself. The reader moves one position through
 * the file: first the fixed-size header fields, then the events of the single track. Reads must
 * therefore follow the order of the file.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "platform/audio/MidiFile.h"

namespace {

struct ReadEvent {
    // Counted from the start of the track, while the file stores the distance from the event
    // before.
    std::int64_t tick;
    std::vector<std::uint8_t> bytes;
};

// Reads back a format-0 file as the writer lays it out (no running status).
class MidiReader {
public:
    explicit MidiReader(const std::vector<std::uint8_t>& file) : file_(file) {}

    // Big-endian, the first byte highest. Reading past the end throws, because of at().
    std::uint32_t fixed(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | file_.at(at_++);
        return value;
    }
    // Seven bits a byte, with the top bit set while more follow: 0x83 0x60 gives 3 * 128 + 96 =
    // 480.
    std::uint32_t variable() {
        std::uint32_t value = 0;
        std::uint8_t byte = 0;
        do {
            byte = file_.at(at_++);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }
    std::vector<ReadEvent> track(std::size_t end) {
        std::vector<ReadEvent> events;
        std::int64_t tick = 0;
        while (at_ < end) {
            tick += variable();
            // Only peeked at, since the status byte belongs to the event copied below.
            const std::uint8_t status = file_.at(at_);
            std::size_t size = 0;
            if (status == 0xff) {
                // A meta event is 0xff, a type, a length and the data. The length is taken as a
                // single byte, which holds for data under 128 bytes.
                size = 3 + file_.at(at_ + 2);
            } else {
                // A program change carries one data byte; the other channel events read here carry
                // two.
                size = (status & 0xf0) == 0xc0 ? 2 : 3;
            }
            events.push_back({tick,
                              {file_.begin() + static_cast<std::ptrdiff_t>(at_),
                               file_.begin() + static_cast<std::ptrdiff_t>(at_ + size)}});
            at_ += size;
        }
        return events;
    }
    [[nodiscard]] std::size_t at() const { return at_; }

private:
    // Only a reference, so the file must outlive the reader.
    const std::vector<std::uint8_t>& file_;
    std::size_t at_ = 0;
};

}  // namespace

TEST(MidiFileTest, AScoreBecomesOneTrackThatEndsOnItsLastBeat) {
    MidiScore score;
    score.beatsPerMinute = 100;
    score.lengthTicks = 4 * 480;
    score.channels = {{0, 24, 100, 40, 30}, {MidiScore::kDrumChannel, 0, 90, 64, 20}};
    // The same key twice back to back, and a long gap that needs a two-byte delta.
    score.notes = {{0, 480, 0, 60, 100}, {480, 480, 0, 60, 90}, {960, 10, 9, 36, 127}};
    const std::vector<std::uint8_t> file = writeMidiFile(score);

    MidiReader read(file);
    EXPECT_EQ(read.fixed(4), 0x4d546864u);  // MThd
    EXPECT_EQ(read.fixed(4), 6u);
    EXPECT_EQ(read.fixed(2), 0u) << "format 0";
    EXPECT_EQ(read.fixed(2), 1u) << "one track";
    EXPECT_EQ(read.fixed(2), 480u);
    EXPECT_EQ(read.fixed(4), 0x4d54726bu);  // MTrk
    const std::size_t length = read.fixed(4);
    const std::size_t end = read.at() + length;
    // The track's stated length must lead exactly to the end of the file.
    EXPECT_EQ(end, file.size());
    const std::vector<ReadEvent> events = read.track(end);

    using Bytes = std::vector<std::uint8_t>;
    // 600000 microseconds a quarter is 100 beats a minute.
    EXPECT_EQ(events.front().bytes, (Bytes{0xff, 0x51, 3, 0x09, 0x27, 0xc0}));
    // The tick of the first event with exactly these bytes, or -1, which no expected tick equals,
    // so a missing event fails its check.
    const auto find = [&](const Bytes& bytes) {
        for (const ReadEvent& event : events)
            if (event.bytes == bytes) return event.tick;
        return std::int64_t{-1};
    };
    EXPECT_EQ(find({0xc0, 24}), 0) << "the program before the notes";
    EXPECT_EQ(find({0xb0, 10, 40}), 0) << "the pan";
    EXPECT_EQ(find({0xb9, 7, 90}), 0) << "the drums' volume, and no program for them";
    // The low half of the status byte is the channel: 0x99 starts a note on channel 9, and 0x89
    // ends it 10 ticks later.
    EXPECT_EQ(find({0x99, 36, 127}), 960);
    EXPECT_EQ(find({0x89, 36, 0}), 970);
    // At tick 480 the first note's end comes before the second one's start.
    std::vector<Bytes> at480;
    for (const ReadEvent& event : events)
        if (event.tick == 480) at480.push_back(event.bytes);
    // The other way round, the end of the first note would silence the second, as both have the
    // same key.
    EXPECT_THAT(at480, ::testing::ElementsAre(Bytes{0x80, 60, 0}, Bytes{0x90, 60, 90}));
    EXPECT_EQ(events.back().tick, 4 * 480) << "the end of the track is the score's length";
    EXPECT_EQ(events.back().bytes, (Bytes{0xff, 0x2f, 0}));
}
