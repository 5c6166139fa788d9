/*
 * Drives an AudioSource on a test engine and checks what reaches the audio double: the events
 * logged under the object's path, the open voices and their volumes. A shared helper builds a
 * looping source; the tests then play it, switch its object off and on, or destroy it, and compare
 * the log as short phrases such as "play hum loop".
 */
#include <gmock/gmock.h>

#include "core/AudioSource.h"
#include "tests/doubles/AudioEvents.h"
#include "tests/doubles/DoublesEngineFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AudioSourceTest : public DoublesEngineFixture {
protected:
    // A source set up before its creation step, as a scene builder does it.
    AudioSource& speaker(bool playOnAwake, std::string clip = "hum") {
        // The scope closes as the helper returns, so the creation step sees the clip, loop and
        // playOnAwake set below, and has already run when the caller gets the source.
        Engine::BuildScope scope(*engine);
        auto& source = object("speaker").add<AudioSource>();
        source.clip = AudioClip{std::move(clip)};
        source.playOnAwake = playOnAwake;
        source.loop = true;
        return source;
    }
};

TEST_F(AudioSourceTest, PlayOnCreationPlaysWheneverTheObjectBecomesActive) {
    AudioSource& source = speaker(true);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().setActive(true);
    EXPECT_THAT(audioEvents(audio, "speaker"),
                ElementsAre("play hum loop", "stop", "play hum loop"));
}

TEST_F(AudioSourceTest, WithoutPlayOnCreationItWaitsToBeToldAndTakesNoVoice) {
    AudioSource& source = speaker(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.openVoices(), 0);
    source.play();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndOneShotsLayerOverWhatIsPlaying) {
    AudioSource& source = speaker(false);
    source.setVolume(0.5f);
    source.play();
    source.playOneShot(AudioClip{"bang"}, 0.5f);
    // Only the repeated play is expected to be marked "cut"; the one-shot before it leaves the
    // running sound alone.
    source.play();
    EXPECT_THAT(audioEvents(audio, "speaker"),
                ElementsAre("play hum loop", "oneshot bang", "play hum loop cut"));
    EXPECT_FLOAT_EQ(audio.events()[1].volume, 0.25f) << "one-shot volume scales the source's";
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesTheSoundAlreadyPlaying) {
    AudioSource& source = speaker(true);
    source.setVolume(0.4f);
    EXPECT_FLOAT_EQ(audio.voiceOf("speaker")->volume, 0.4f);
    // The range is 0 to 1: 3 reads back as 1, and -1 reaches the open voice as 0.
    source.setVolume(3.0f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.setVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio.voiceOf("speaker")->volume, 0.0f);
}

TEST_F(AudioSourceTest, SilentWhenInactiveOrWithoutAClip) {
    AudioSource& unnamed = speaker(true, "");
    unnamed.play();
    unnamed.playOneShot(AudioClip{});
    EXPECT_FALSE(unnamed.isPlaying());

    AudioSource& hidden = speaker(false);
    hidden.gameObject().setActive(false);
    hidden.play();
    EXPECT_FALSE(hidden.isPlaying());
    // The whole log is checked, not one path, so neither source may have left even a "stop".
    EXPECT_THAT(audio.events(), IsEmpty());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItAndFreesItsVoice) {
    AudioSource& source = speaker(true);
    engine->destroy(source.gameObject());
    // The destroy request is carried out while a frame runs.
    frames(1);
    EXPECT_THAT(audioEvents(audio, "speaker"), ElementsAre("play hum loop", "stop"));
    EXPECT_EQ(audio.openVoices(), 0);
}

TEST_F(AudioSourceTest, ASourceIsNamedByItsObjectPath) {
    Engine::BuildScope scope(*engine);
    GameObject& parent = object("radio");
    auto& source = engine->createObject("speaker", &parent).add<AudioSource>();
    source.clip = AudioClip{"hum"};
    source.play();
    // No "loop" here, since this source never sets it.
    EXPECT_THAT(audioEvents(audio, "radio/speaker"), ElementsAre("play hum"));
}
