#pragma once

// The game's music: the menu's theme and one theme for each world, each with a motif of its own.

#include <vector>

#include "core/AudioClip.h"
#include "platform/audio/Theme.h"

namespace GameClips {

struct ThemedClip {
    AudioClip clip;
    Theme theme;
};

// Every music clip of services/GameClips.h with the theme it plays.
[[nodiscard]] std::vector<ThemedClip> gameThemes();

}  // namespace GameClips
