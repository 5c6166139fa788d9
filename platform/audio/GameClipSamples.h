#pragma once

// The game's own sounds: the names scenes put into their clips, and the samples behind them,
// synthesised in code when the app starts with a sound device.

#include <string>
#include <vector>

#include "core/AudioClip.h"
#include "platform/audio/Pcm.h"

namespace GameClips {

inline const AudioClip MenuMusic{"menu_music"};
inline const AudioClip GameplayMusic{"gameplay_music"};
inline const AudioClip ButtonClick{"button_click"};
inline const AudioClip LevelFailed{"level_failed"};
inline const AudioClip LevelComplete{"level_complete"};
inline const AudioClip TypewriterKey{"typewriter_key"};
inline const AudioClip GunShot{"gun_shot"};
inline const AudioClip Death{"death"};

struct Synthesized {
    AudioClip clip;
    Pcm pcm;
};

// Every clip above with its samples. The two music clips loop without a seam.
[[nodiscard]] std::vector<Synthesized> synthesizeAll();

}  // namespace GameClips
