/*
 * Sets up three audio sources and starts the game's clips on them. Every play method ends in
 * `playFromStart`, which puts the clip on its source before playing it, so clips that share a
 * source replace each other while clips on different sources can sound together. Volumes saved in
 * the preferences are heard only once `sfxVolume` or `changeVolume` is called.
 */
#include "sound/SoundManager.h"

#include "core/AudioService.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/PreferenceStore.h"
#include "core/RegisteredInstance.h"
#include "saved_state/PreferenceKeys.h"

Ref<SoundManager>& SoundManager::_SoundManager(const Engine& engine) {
    return classWideReference<SoundManager>(engine);
}

void SoundManager::awake() {
    if (!registerInstance(_SoundManager(engine()), *this)) engine().destroy(gameObject());
    engine().keepAcrossLoads(gameObject());
    verifyAudioSources();
}

void SoundManager::verifyAudioSources() {
    const auto setUp = [](AudioSource& source, bool loop) {
        source.playOnAwake = false;
        source.loop = loop;
    };
    setUp(*musicSource, true);
    setUp(*sfxSource, false);
    setUp(*levelFail_CompleteSource, false);
}

void SoundManager::sfxVolume() {
    sfxSource->setVolume(prefs().getFloat(PreferenceKeys::SFXVol, 1.0f));
}

void SoundManager::changeVolume() {
    audio().setListenerVolume(prefs().getFloat(PreferenceKeys::Vol, 1.0f));
}

void SoundManager::playFromStart(AudioSource& source, const AudioClip& clip) {
    source.clip = clip;
    source.play();
}

void SoundManager::playMainMenuSounds() { playFromStart(*musicSource, mainMenuSound); }

// The volume stays on the shared music source, and the overloads without `temp` set none: after
// `playMainMenuSounds(0.3f)`, `playGameplaySounds()` leaves it at 0.3.
void SoundManager::playMainMenuSounds(float temp) {
    playMainMenuSounds();
    musicSource->setVolume(temp);
}

void SoundManager::playGameplaySounds() { playFromStart(*musicSource, gamePlaySound); }

void SoundManager::playGameplaySounds(float temp) {
    playGameplaySounds();
    musicSource->setVolume(temp);
}

void SoundManager::playButtonClickSound() { playFromStart(*sfxSource, buttonClick); }

void SoundManager::playLevelFailedSound() { playFromStart(*levelFail_CompleteSource, levelFailed); }

void SoundManager::playLevelCompleteSound() {
    playFromStart(*levelFail_CompleteSource, levelComplete);
}
