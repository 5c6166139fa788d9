/*
 * Encodes three samples and checks the resulting bytes at fixed offsets: a 44-byte header, then
 * the sample data, with multi-byte fields read back least significant byte first.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "platform/audio/WavFile.h"

namespace {

std::uint32_t readU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

std::string tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<long>(at),
                       bytes.begin() + static_cast<long>(at) + 4);
}

}  // namespace

TEST(WavFileTest, HeaderDescribesSixteenBitMonoAndSamplesFollowLittleEndian) {
    const std::vector<std::uint8_t> wav = encodeWav(Pcm{22050, {1, -2, 0x1234}});
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(tagAt(wav, 0), "RIFF");
    EXPECT_EQ(readU32(wav, 4), wav.size() - 8);
    EXPECT_EQ(tagAt(wav, 8), "WAVE");
    EXPECT_EQ(tagAt(wav, 12), "fmt ");
    // Two 16-bit fields are read as one word: the low half, at offset 20, is the format and the
    // high half, at 22, the channel count.
    EXPECT_EQ(readU32(wav, 20), 0x00010001u) << "integer PCM, one channel";
    EXPECT_EQ(readU32(wav, 24), 22050u);
    EXPECT_EQ(readU32(wav, 28), 44100u) << "bytes per second";
    EXPECT_EQ(readU32(wav, 32), 0x00100002u) << "two bytes a frame, 16 bits";
    EXPECT_EQ(tagAt(wav, 36), "data");
    EXPECT_EQ(readU32(wav, 40), 6u);
    // -2 is 0xFFFE in two's complement, so its low byte FE comes first.
    EXPECT_THAT(std::vector(wav.begin() + 44, wav.end()),
                ::testing::ElementsAre(0x01, 0x00, 0xFE, 0xFF, 0x34, 0x12));
}
