#pragma once

// The game's own sounds by name: scenes put them into their clips and the audio back end fills
// them with samples. They live here so that game code can name a sound without seeing platform/.

#include <array>
#include <cstddef>

#include "core/AudioClip.h"

namespace GameClips {

// Music: the menu's theme, and one theme for each world in the worlds' order (USA first).
// `GameplayMusic` is the theme of a gameplay scene that names no world of its own.
inline const AudioClip MenuMusic{"menu_music"};
inline const AudioClip GameplayMusic{"gameplay_music"};
inline const std::array<AudioClip, 7> WorldMusic{{
    {"music_usa"},
    {"music_russia"},
    {"music_maxico"},
    {"music_brazil"},
    {"music_argentina"},
    {"music_turky"},
    {"music_china"},
}};

// The world's theme, or `GameplayMusic` past the last world.
[[nodiscard]] inline const AudioClip& worldMusic(std::size_t world) {
    return world < WorldMusic.size() ? WorldMusic[world] : GameplayMusic;
}

// Screens and menus.
inline const AudioClip ButtonClick{"button_click"};
inline const AudioClip TypewriterKey{"typewriter_key"};
inline const AudioClip LevelFailed{"level_failed"};
inline const AudioClip LevelComplete{"level_complete"};
// One step of the coin counter counting up a reward.
inline const AudioClip CoinTick{"coin_tick"};
// A character bought in the store.
inline const AudioClip Purchase{"purchase"};

// The characters.
inline const AudioClip FootstepWalk{"footstep_walk"};
inline const AudioClip FootstepRun{"footstep_run"};
inline const AudioClip Roll{"roll"};
inline const AudioClip Death{"death"};
// A pushed box sliding on the ground: loops while it slides.
inline const AudioClip BoxScrape{"box_scrape"};

// The gun and its bullet.
inline const AudioClip GunShot{"gun_shot"};
// The low boom rolling back from the surroundings while the picture shakes at the shot.
inline const AudioClip ShotRumble{"shot_rumble"};
// The bullet flying close past the listener's character.
inline const AudioClip BulletWhiz{"bullet_whiz"};
inline const AudioClip BulletHitBox{"bullet_hit_box"};
inline const AudioClip BulletHitBody{"bullet_hit_body"};
// The player's character taking the bullet: a thud and a grunt.
inline const AudioClip PlayerHit{"player_hit"};

// The effects the bullet leaves: the spurt of blood, and the sparks and dust off a box.
inline const AudioClip BloodSplatter{"blood_splatter"};
inline const AudioClip BulletSparks{"bullet_sparks"};

}  // namespace GameClips
