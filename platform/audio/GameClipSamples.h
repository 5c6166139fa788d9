#pragma once

// The samples behind the game's own sounds, synthesised in code when the app starts with a sound
// device: every effect, and the two short music loops that stand in for the themes where no
// SoundFont is installed.

#include <vector>

#include "core/AudioClip.h"
#include "platform/audio/Pcm.h"

namespace GameClips {

struct Synthesized {
    AudioClip clip;
    Pcm pcm;
};

// The effects of services/GameClips.h and the menu and gameplay loops, with their samples. The
// loops (the music and the box's scrape) repeat without a seam.
[[nodiscard]] std::vector<Synthesized> synthesizeAll();

}  // namespace GameClips
