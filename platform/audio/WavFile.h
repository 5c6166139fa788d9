#pragma once

// PCM as the bytes of a WAV file (16-bit mono), for loaders that read files from memory.

#include <cstdint>
#include <vector>

#include "platform/audio/Pcm.h"

[[nodiscard]] std::vector<std::uint8_t> encodeWav(const Pcm& pcm);
