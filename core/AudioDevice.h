#pragma once

// Sound output heard on a real device, which also says how far its output has got: a recorder
// passing its calls on notes where in what was heard each sound begins.

#include <cstdint>

#include "core/AudioService.h"

class AudioDevice : public AudioService {
public:
    // Sample frames handed to the device since it opened.
    [[nodiscard]] virtual std::int64_t mixedFrames() const = 0;
};
