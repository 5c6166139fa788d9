#pragma once

// Standard MIDI File writer (format 0: one track): the tempo and 4/4 time, each channel's
// program, volume, pan and reverb, then the notes, and the end of the track at the score's
// length, so a player that loops the file loops it on the beat.

#include <cstdint>
#include <vector>

#include "platform/audio/MidiScore.h"

[[nodiscard]] std::vector<std::uint8_t> writeMidiFile(const MidiScore& score);
