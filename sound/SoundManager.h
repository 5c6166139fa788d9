#pragma once

// The game's one music and sound-effect player. It is created in the menu scene and survives
// every scene load; copies brought by later loads of the menu remove themselves, so the music
// of the first one keeps playing. The music source loops; the effects source plays the clicks;
// the outcome source plays the level-failed and level-complete jingles.

#include "core/AudioClip.h"
#include "core/AudioListener.h"
#include "core/AudioSource.h"
#include "core/Behaviour.h"
#include "core/Ref.h"

class SoundManager : public Behaviour {
public:
    static Ref<SoundManager>& _SoundManager(const Engine& engine);

    AudioClip mainMenuSound;
    AudioClip gamePlaySound;
    AudioClip buttonClick;
    AudioClip levelFailed;
    AudioClip levelComplete;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> sfxSource;
    Ref<AudioSource> levelFail_CompleteSource;
    Ref<AudioListener> CurrentAudioListener;

    void awake() override;

    // The music source loops; no source plays on its own when created.
    void verifyAudioSources();
    // Effects source volume from "SFXVol" (absent: 1).
    void sfxVolume();
    // Global listener volume from "Vol" (absent: 1).
    void changeVolume();

    // Each restarts the music from its beginning; with `temp`, at that volume.
    void playMainMenuSounds();
    void playMainMenuSounds(float temp);
    void playGameplaySounds();
    void playGameplaySounds(float temp);

    // Each plays its clip from the start, cutting off the one still sounding.
    void playButtonClickSound();
    void playLevelFailedSound();
    void playLevelCompleteSound();

private:
    static void playFromStart(AudioSource& source, const AudioClip& clip);
};
