/*
 * Builds a complete WAV image in one vector: a 44-byte header and then the samples. A small writer
 * appends every field in order, so the sequence of calls in encodeWav is the file layout itself.
 */
#include "platform/audio/WavFile.h"

#include <string_view>

namespace {

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void tag(std::string_view fourCharacters) {
        for (char c : fourCharacters) out_.push_back(static_cast<std::uint8_t>(c));
    }
    void u16(std::uint32_t value) { bytes(value, 2); }
    void u32(std::uint32_t value) { bytes(value, 4); }

private:
    // Lowest byte first, whatever the host's byte order: 44100 (0xAC44) as four bytes becomes 44
    // AC 00 00.
    void bytes(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
    constexpr std::uint32_t kBytesPerSample = 2;
    constexpr std::uint32_t kHeaderBytes = 44;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size()) * kBytesPerSample;
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    LittleEndianWriter write(out);
    write.tag("RIFF");
    // The RIFF size leaves out its own eight bytes of tag and length, so 88200 data bytes give
    // 88236.
    write.u32(kHeaderBytes - 8 + dataBytes);
    write.tag("WAVE");
    write.tag("fmt ");
    write.u32(16);  // size of the format block
    write.u16(1);   // integer PCM
    write.u16(1);   // mono
    write.u32(rate);
    write.u32(rate * kBytesPerSample);
    // Bytes in one frame, which in mono is one sample.
    write.u16(kBytesPerSample);
    write.u16(16);
    write.tag("data");
    write.u32(dataBytes);
    for (std::int16_t sample : pcm.samples) write.u16(static_cast<std::uint16_t>(sample));
    return out;
}
