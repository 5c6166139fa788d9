#pragma once

// The game's own sounds by name: scenes put them into their clips and the audio back end fills
// them with samples. They live here so that game code can name a sound without seeing platform/.

#include "core/AudioClip.h"

namespace GameClips {

inline const AudioClip MenuMusic{"menu_music"};
inline const AudioClip GameplayMusic{"gameplay_music"};
inline const AudioClip ButtonClick{"button_click"};
inline const AudioClip LevelFailed{"level_failed"};
inline const AudioClip LevelComplete{"level_complete"};
inline const AudioClip TypewriterKey{"typewriter_key"};
inline const AudioClip GunShot{"gun_shot"};
inline const AudioClip Death{"death"};

}  // namespace GameClips
