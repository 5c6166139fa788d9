#pragma once

// Where the General MIDI SoundFont the music plays with is: the first file that exists among
// those SDL_SOUNDFONTS lists (separated by ':' or ';', as SDL_mixer reads it) and then the
// places Debian's SoundFont packages install to.

#include <optional>
#include <string>
#include <string_view>

[[nodiscard]] std::optional<std::string> findSoundFont(std::string_view listedInEnvironment);
