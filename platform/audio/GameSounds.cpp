#include "platform/audio/GameSounds.h"

#include <cstdlib>

#include "core/Log.h"
#include "platform/audio/GameClipSamples.h"
#include "platform/audio/GameThemes.h"
#include "platform/audio/MidiFile.h"
#include "platform/audio/SdlAudioService.h"
#include "platform/audio/SoundFontSearch.h"
#include "platform/audio/ThemeComposer.h"
#include "services/GameClips.h"

void addGameSounds(SdlAudioService& audio, Log& log) {
    const std::vector<GameClips::Synthesized> synthesized = GameClips::synthesizeAll();
    for (const auto& [clip, pcm] : synthesized) audio.addClip(clip, pcm);
    // Each world's theme falls back to the one gameplay loop, kept once: in the mixer's format
    // it is about 1.4 MB.
    for (const AudioClip& clip : GameClips::WorldMusic)
        audio.addClipSharing(clip, GameClips::GameplayMusic);

    // Where nobody hears it (SDL's dummy driver stands in for a missing sound card), the loops
    // will do: FluidSynth would synthesise the themes for no one.
    if (audio.driver() == "dummy") return;
    const char* listed = std::getenv("SDL_SOUNDFONTS");
    const std::optional<std::string> soundFont = findSoundFont(listed ? listed : "");
    if (!soundFont) {
        log.notice(
            "no General MIDI SoundFont (install timgm6mb-soundfont or set SDL_SOUNDFONTS); the "
            "music plays as short synthesised loops");
        return;
    }
    SdlAudioService::useSoundFont(*soundFont);
    for (const auto& [clip, theme] : GameClips::gameThemes())
        audio.addMusic(clip, writeMidiFile(composeTheme(theme)));
}
