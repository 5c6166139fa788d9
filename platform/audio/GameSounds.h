#pragma once

// Fills the sound output with every sound of services/GameClips.h: the effects synthesised in code,
// and the music as MIDI composed in code, played with a General MIDI SoundFont. Without a
// SoundFont it says so in one line and the music plays as short synthesised loops, as it does
// where nobody hears it (on SDL's dummy driver).

class Log;
class SdlAudioService;

void addGameSounds(SdlAudioService& audio, Log& log);
