#include "platform/audio/SdlAudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "platform/audio/WavFile.h"

namespace {

constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 1024;
constexpr int kStopFadeMs = 30;
constexpr int kFadePollMs = 5;

// Every sound is summed this much below its level and the master bus's limiter makes it up: the
// mixer's sum saturates only where twice full scale would.
constexpr float kBusHeadroom = 0.5f;

int fullVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A channel's or the music's volume, summed with the bus's headroom.
int mixVolume(float volume) { return fullVolume(std::clamp(volume, 0.0f, 1.0f) * kBusHeadroom); }

// ALSA's own printer for what it cannot find, which SDL never hears of.
extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL loads ALSA itself; loading it first lets its error printer be swapped for the one above,
// so a machine without a sound card says so in our one line instead of ALSA's eight. The library
// stays loaded for the run, as SDL keeps it too.
void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Printer = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetPrinter = int (*)(Printer);
    if (auto set = reinterpret_cast<SetPrinter>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&quietAlsaError);
}

bool startMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(SdlAudioService::kSampleRate, AUDIO_S16SYS, kOutputChannels, kChunkBytes) ==
        0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

void SdlAudioService::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlAudioService::FreeMusic::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

SdlAudioService::SdlAudioService(Log& log)
    : log_(log),
      oneShotOwner_(kVoiceChannels + kOneShotChannels, kNoVoice),
      limiter_(kSampleRate, 0.89f, 0.25f, 1.0f / kBusHeadroom) {
    opened_ = openDevice();
    if (!opened_) return;
    Mix_AllocateChannels(kVoiceChannels + kOneShotChannels);
    // Voice channels are never picked for one-shots.
    Mix_ReserveChannels(kVoiceChannels);
    Mix_SetPostMix(&SdlAudioService::finishMix, this);
}

void SdlAudioService::finishMix(void* service, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlAudioService*>(service);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * kOutputChannels);
    self.limiter_.process(reinterpret_cast<std::int16_t*>(stream), frames, kOutputChannels);
    self.mixedFrames_ += static_cast<std::int64_t>(frames);
}

bool SdlAudioService::openDevice() {
    silenceAlsa();
    if (startMixer()) return true;
    log_.notice(std::string("no sound device (") + SDL_GetError() +
                "); sound plays on SDL's dummy audio driver");
    // Overrides SDL_AUDIODRIVER too: the driver it named is the one that just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = startMixer();
    // The hint is process-wide; a later service tries the real device again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started) return true;
    log_.error(std::string("cannot open SDL's dummy audio driver either (") + SDL_GetError() +
               "); the game runs without sound");
    return false;
}

SdlAudioService::~SdlAudioService() {
    if (!opened_) return;
    Mix_SetPostMix(nullptr, nullptr);
    stopMusic();
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioService::driver() const {
    const char* name = opened_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void SdlAudioService::addClip(const AudioClip& clip, const Pcm& pcm) {
    if (!opened_) return;
    const std::vector<std::uint8_t> wav = encodeWav(pcm);
    Mix_Chunk* loaded =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!loaded) {
        log_.error("cannot load sound clip '" + clip.name + "': " + Mix_GetError());
        return;
    }
    clips_.insert_or_assign(clip.name, Chunk(loaded, FreeChunk{}));
}

void SdlAudioService::addClipSharing(const AudioClip& clip, const AudioClip& source) {
    const auto found = clips_.find(source.name);
    if (found != clips_.end()) clips_.insert_or_assign(clip.name, found->second);
}

void SdlAudioService::addMusic(const AudioClip& clip, std::vector<std::uint8_t> midi) {
    if (opened_) music_.insert_or_assign(clip.name, std::move(midi));
}

void SdlAudioService::useSoundFont(const std::string& soundFont) {
    Mix_SetSoundFonts(soundFont.c_str());
}

bool SdlAudioService::playMusic(Voice voice, const AudioClip& clip, bool loop, float volume) {
    const auto found = music_.find(clip.name);
    if (found == music_.end()) return false;
    stopMusic();
    const std::vector<std::uint8_t>& midi = found->second;
    Mix_Music* loaded =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(midi.data(), static_cast<int>(midi.size())), 1);
    if (!loaded) {
        log_.error("cannot play the music '" + clip.name + "' (" + Mix_GetError() +
                   "); its synthesised loop plays instead");
        music_.erase(found);
        return false;
    }
    playingMusic_.reset(loaded);
    musicVoice_ = voice;
    musicVolume_ = volume;
    applyMusicVolume();
    Mix_HaltChannel(voice);
    Mix_PlayMusic(loaded, loop ? -1 : 1);
    return true;
}

void SdlAudioService::stopMusic() {
    if (!playingMusic_) return;
    // A short fade instead of the click of a cut, waited for a little longer at most (a stalled
    // device must not hold the game).
    if (Mix_PlayingMusic() && Mix_FadeOutMusic(kStopFadeMs)) {
        for (int waited = 0; Mix_FadingMusic() == MIX_FADING_OUT && waited < 3 * kStopFadeMs;
             waited += kFadePollMs)
            SDL_Delay(kFadePollMs);
    }
    Mix_HaltMusic();
    playingMusic_.reset();
    musicVoice_ = kNoVoice;
}

void SdlAudioService::applyMusicVolume() {
    Mix_VolumeMusic(mixVolume(musicVolume_ * listenerVolume_));
}

Mix_Chunk* SdlAudioService::chunk(const AudioClip& clip) {
    const auto found = clips_.find(clip.name);
    if (found != clips_.end()) return found->second.get();
    log_.error("no sound clip named '" + clip.name + "'; nothing played");
    return nullptr;
}

AudioService::Voice SdlAudioService::openVoice(std::string_view label) {
    if (!opened_) return kNoVoice;
    const auto free = std::find(voiceInUse_.begin(), voiceInUse_.end(), false);
    if (free == voiceInUse_.end()) {
        log_.error("no free sound channel for '" + std::string(label) + "'; it stays silent");
        return kNoVoice;
    }
    *free = true;
    return static_cast<Voice>(free - voiceInUse_.begin());
}

bool SdlAudioService::isOpen(Voice voice) const {
    return opened_ && voice >= 0 && voice < kVoiceChannels &&
           voiceInUse_[static_cast<std::size_t>(voice)];
}

void SdlAudioService::closeVoice(Voice voice) {
    if (!isOpen(voice)) return;
    stop(voice);
    voiceInUse_[static_cast<std::size_t>(voice)] = false;
}

void SdlAudioService::play(Voice voice, const AudioClip& clip, bool loop, float volume) {
    if (!isOpen(voice)) return;
    if (playMusic(voice, clip, loop, volume)) return;
    if (voice == musicVoice_) stopMusic();
    Mix_Chunk* sound = chunk(clip);
    if (!sound) return;
    Mix_Volume(voice, mixVolume(volume));
    // Playing on a busy channel restarts it with the new clip.
    Mix_PlayChannel(voice, sound, loop ? -1 : 0);
}

void SdlAudioService::playOneShot(Voice voice, const AudioClip& clip, float volume) {
    if (!isOpen(voice)) return;
    Mix_Chunk* sound = chunk(clip);
    if (!sound) return;
    // A full pool drops the one-shot, as a phone's mixer would.
    const int channel = Mix_PlayChannel(-1, sound, 0);
    if (channel < 0) return;
    Mix_Volume(channel, mixVolume(volume));
    oneShotOwner_[static_cast<std::size_t>(channel)] = voice;
}

void SdlAudioService::stop(Voice voice) {
    if (!isOpen(voice)) return;
    if (voice == musicVoice_) stopMusic();
    Mix_HaltChannel(voice);
    for (std::size_t channel = 0; channel < oneShotOwner_.size(); ++channel) {
        if (oneShotOwner_[channel] != voice) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        oneShotOwner_[channel] = kNoVoice;
    }
}

void SdlAudioService::setVolume(Voice voice, float volume) {
    if (!isOpen(voice)) return;
    Mix_Volume(voice, mixVolume(volume));
    if (voice != musicVoice_) return;
    musicVolume_ = volume;
    applyMusicVolume();
}

bool SdlAudioService::isPlaying(Voice voice) const {
    if (!isOpen(voice)) return false;
    if (Mix_Playing(voice) || (voice == musicVoice_ && Mix_PlayingMusic())) return true;
    for (std::size_t channel = 0; channel < oneShotOwner_.size(); ++channel) {
        if (oneShotOwner_[channel] == voice && Mix_Playing(static_cast<int>(channel))) return true;
    }
    return false;
}

void SdlAudioService::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!opened_) return;
    Mix_MasterVolume(fullVolume(listenerVolume_));
    applyMusicVolume();
}
