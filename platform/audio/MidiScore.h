#pragma once

// Music as notes on General MIDI channels, in ticks of a fixed tempo: what the game's composer
// writes and the Standard MIDI File writer turns into bytes.

#include <cstdint>
#include <vector>

struct MidiNote {
    std::int32_t tick = 0;
    std::int32_t length = 0;
    // 0 to 15; channel 9 is General MIDI's drum kit.
    int channel = 0;
    int key = 60;
    int velocity = 96;
};

// The sound of one channel, sent before its first note.
struct MidiChannelSetup {
    int channel = 0;
    // General MIDI program, 0 to 127 (ignored on the drum channel).
    int program = 0;
    int volume = 100;
    // 0 left, 64 centre, 127 right.
    int pan = 64;
    int reverb = 40;
};

struct MidiScore {
    static constexpr int kDrumChannel = 9;

    int ticksPerQuarter = 480;
    int beatsPerMinute = 120;
    // Where the piece ends and a loop starts again, so trailing rests count.
    std::int32_t lengthTicks = 0;
    std::vector<MidiChannelSetup> channels;
    std::vector<MidiNote> notes;

    [[nodiscard]] double seconds() const {
        return static_cast<double>(lengthTicks) / ticksPerQuarter * 60.0 / beatsPerMinute;
    }
};
