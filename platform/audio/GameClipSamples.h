#pragma once

// The samples behind the game's own sounds, synthesised in code when the app starts with a sound
// device.

#include <vector>

#include "core/AudioClip.h"
#include "platform/audio/Pcm.h"

namespace GameClips {

struct Synthesized {
    AudioClip clip;
    Pcm pcm;
};

// Every clip of core/GameClips.h with its samples. The two music clips loop without a seam.
[[nodiscard]] std::vector<Synthesized> synthesizeAll();

}  // namespace GameClips
