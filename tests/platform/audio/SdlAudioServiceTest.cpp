/*
 * Runs the real SDL_mixer service and checks what it says is playing and what it logs. Clips are
 * registered by name first, then voices are opened and sounds are played on them. The captured log
 * is as much under test as the sound: failures must be logged with exact texts, and normal use
 * must log no error. Music that plays as MIDI needs a SoundFont, so that test is skipped on
 * machines without one.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "platform/audio/GameClipSamples.h"
#include "platform/audio/GameSounds.h"
#include "platform/audio/GameThemes.h"
#include "platform/audio/MidiFile.h"
#include "platform/audio/SdlAudioService.h"
#include "platform/audio/SoundFontSearch.h"
#include "platform/audio/ThemeComposer.h"
#include "services/GameClips.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs on SDL's dummy driver: no sound card is needed and nothing is heard.
class SdlAudioServiceTest : public ::testing::Test {
protected:
    // Has to come before the service is built, since SDL reads the variable when it opens the
    // audio. The last argument replaces a value left by an earlier test.
    static void useDriver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }

    static Pcm tone() {
        // Five seconds of square wave: still playing when asked, however slow the machine.
        Pcm pcm{44100, std::vector<std::int16_t>(5 * 44100)};
        // The sign flips every 50 samples, so a cycle takes 100 of them: 441 Hz at a quarter of
        // full scale.
        for (std::size_t i = 0; i < pcm.samples.size(); ++i)
            pcm.samples[i] = (i / 50) % 2 ? 8000 : -8000;
        return pcm;
    }

    CaptureLogSink sink;
    Log log{sink};
};

TEST_F(SdlAudioServiceTest, WithoutAUsableDriverItFallsBackToTheDummyOne) {
    useDriver("no-such-driver");
    SdlAudioService audio(log);
    EXPECT_TRUE(audio.opened());
    EXPECT_EQ(audio.driver(), "dummy");
    // The fallback is told once and as a notice, not as an error.
    ASSERT_EQ(sink.lines().size(), 1u);
    EXPECT_EQ(sink.lines()[0].level, LogLevel::Notice);
    EXPECT_THAT(sink.lines()[0].text, HasSubstr("sound plays on SDL's dummy audio driver"));
}

TEST_F(SdlAudioServiceTest, VoicesPlayLayerAndStopOnTheirOwnChannels) {
    useDriver("dummy");
    SdlAudioService audio(log);
    ASSERT_TRUE(audio.opened());
    EXPECT_EQ(audio.driver(), "dummy");
    audio.addClip(AudioClip{"tone"}, tone());
    const AudioService::Voice music = audio.openVoice("music");
    const AudioService::Voice effects = audio.openVoice("effects");
    ASSERT_NE(music, AudioService::kNoVoice);
    ASSERT_NE(effects, music);

    audio.play(music, AudioClip{"tone"}, true, 0.5f);
    // Playing again on a busy voice is allowed: it goes on playing and logs no error.
    audio.play(music, AudioClip{"tone"}, true, 0.5f);
    audio.playOneShot(effects, AudioClip{"tone"}, 1.0f);
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(effects)) << "a one-shot counts for its source";

    audio.stop(effects);
    EXPECT_FALSE(audio.isPlaying(effects));
    EXPECT_TRUE(audio.isPlaying(music)) << "stopping one voice leaves the others";
    // Closing a voice also stops what it plays; no stop() is needed before.
    audio.closeVoice(music);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_THAT(sink.errors(), ::testing::IsEmpty());
}

TEST_F(SdlAudioServiceTest, UnknownClipsAndExhaustedVoicesAreLoggedAndSilent) {
    useDriver("dummy");
    SdlAudioService audio(log);
    const AudioService::Voice voice = audio.openVoice("speaker");
    audio.play(voice, AudioClip{"missing"}, false, 1.0f);
    EXPECT_FALSE(audio.isPlaying(voice));
    // Logs nothing by itself. The error comes only when 'echo' is played, and it names 'echo', not
    // the clip it was to share.
    audio.addClipSharing(AudioClip{"echo"}, AudioClip{"missing"});
    audio.play(voice, AudioClip{"echo"}, false, 1.0f);
    EXPECT_FALSE(audio.isPlaying(voice)) << "sharing a sound that is not there adds nothing";

    // Starts at 1 because `voice` already holds a channel, so after the loop all kVoiceChannels
    // are taken.
    for (int i = 1; i < SdlAudioService::kVoiceChannels; ++i) (void)audio.openVoice("crowd");
    EXPECT_EQ(audio.openVoice("latecomer"), AudioService::kNoVoice);
    audio.closeVoice(voice);
    EXPECT_NE(audio.openVoice("latecomer"), AudioService::kNoVoice) << "a closed voice is reused";
    // The whole list in order, so 'latecomer' appears once: its second try succeeded.
    EXPECT_THAT(sink.errors(),
                ElementsAre("no sound clip named 'missing'; nothing played",
                            "no sound clip named 'echo'; nothing played",
                            "no free sound channel for 'latecomer'; it stays silent"));
}

TEST_F(SdlAudioServiceTest, EveryGameClipLoadsIntoTheMixer) {
    useDriver("dummy");
    SdlAudioService audio(log);
    addGameSounds(audio, log);
    const AudioService::Voice voice = audio.openVoice("speaker");
    // The world music is listed apart because the synthesised clips do not include it.
    std::vector<AudioClip> clips{GameClips::WorldMusic.begin(), GameClips::WorldMusic.end()};
    for (const auto& [clip, pcm] : GameClips::synthesizeAll()) clips.push_back(clip);
    for (const AudioClip& clip : clips) {
        // Looped, so that even a clip of 0.05 s is still playing when asked. The same voice is
        // used for all of them, each play taking over from the last.
        audio.play(voice, clip, true, 1.0f);
        EXPECT_TRUE(audio.isPlaying(voice)) << clip.name;
    }
    EXPECT_THAT(sink.lines(), ::testing::IsEmpty())
        << "heard by nobody, no SoundFont is looked for";
}

TEST_F(SdlAudioServiceTest, MusicPlaysAsMidiAndFallsBackToItsLoopWhenItCannotLoad) {
    const std::optional<std::string> soundFont = findSoundFont("");
    if (!soundFont) GTEST_SKIP() << "no General MIDI SoundFont installed";
    useDriver("dummy");
    SdlAudioService audio(log);
    SdlAudioService::useSoundFont(*soundFont);
    // The same name is registered as a clip and as music: the music plays on a voice, and the clip
    // is there for one-shots and as a fallback.
    audio.addClip(AudioClip{"theme"}, tone());
    audio.addMusic(AudioClip{"theme"},
                   writeMidiFile(composeTheme(GameClips::gameThemes().front().theme)));
    audio.addClip(AudioClip{"broken"}, tone());
    // A MIDI header cut off after six bytes, which cannot load.
    audio.addMusic(AudioClip{"broken"}, {'M', 'T', 'h', 'd', 0, 0});
    const AudioService::Voice music = audio.openVoice("music");
    const AudioService::Voice effects = audio.openVoice("effects");

    audio.play(music, AudioClip{"theme"}, true, 0.65f);
    audio.playOneShot(effects, AudioClip{"theme"}, 1.0f);
    EXPECT_TRUE(audio.isPlaying(music));
    // A volume of -1 asks SDL_mixer for the music volume without changing it.
    const int playing = Mix_VolumeMusic(-1);
    EXPECT_GT(playing, 0);
    audio.setListenerVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "the sound setting mutes the music too";
    audio.setListenerVolume(1.0f);
    // The exact earlier value returns, so muting must not lose the volume the music was played
    // with.
    EXPECT_EQ(Mix_VolumeMusic(-1), playing);
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music)) << "stopping the voice stops its music";
    // The one-shot of the same name is a sample on its own channel, so stopping the music does not
    // touch it.
    EXPECT_TRUE(audio.isPlaying(effects));
    EXPECT_THAT(sink.errors(), ::testing::IsEmpty());

    audio.play(music, AudioClip{"broken"}, true, 1.0f);
    EXPECT_TRUE(audio.isPlaying(music)) << "the loop plays instead";
    // A second try falls back again but must not repeat the error.
    audio.play(music, AudioClip{"broken"}, true, 1.0f);
    EXPECT_THAT(sink.errors(), ElementsAre(HasSubstr("cannot play the music 'broken'")))
        << "said once";
}

TEST(SoundFontSearchTest, TheEnvironmentsListComesFirstAndMissingFilesAreSkipped) {
    // This source file stands in for a SoundFont: the search only needs a path that exists.
    const std::string here = __FILE__;
    // Mixes ':' and ';' to show that both separate entries. The missing first entry is passed
    // over, and the search stops at the second.
    EXPECT_EQ(findSoundFont("/no/such.sf2:" + here + ";/other.sf2"), here);
    EXPECT_EQ(findSoundFont(here), here);
    // With nothing usable in the list, the search goes on to installed SoundFonts. A machine may
    // have none, so an empty result is accepted.
    const std::optional<std::string> installed = findSoundFont("/no/such.sf2");
    if (installed) {
        EXPECT_THAT(*installed, ::testing::EndsWith(".sf2"));
    }
}
