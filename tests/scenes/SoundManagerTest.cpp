/*
 * Tests the sound manager across scene changes, using a recording audio double in place of real
 * output. The fixture builds a real menu scene and a small gameplay scene whose only object starts
 * the gameplay music, then loads the menu so that a manager is registered before each test begins.
 * Tests either switch scenes or call the manager directly, and read the result from the voices and
 * the event list of the audio double. In those events, "cut" marks a clip that was started while
 * its source was still playing.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "saved_state/PreferenceKeys.h"
#include "scenes/MainMenuScene.h"
#include "services/GameServices.h"
#include "sound/SoundManager.h"
#include "tests/doubles/AudioEvents.h"
#include "tests/doubles/DoublesEngineFixture.h"
#include "tests/monetisation/FakeAdNetworks.h"

using ::testing::ElementsAre;

namespace {

// Object path of the music source, parent first, as the audio double uses it to look up voices and
// events.
constexpr std::string_view kMusic = "_SoundManager/musicSource";

// Stands in for the gameplay controller: calls the manager at start-up as it does. The menu
// scene's own controller starts the menu music.
class GameplayStart : public Behaviour {
public:
    void start() override {
        // Asks for the registered manager at start-up and stays silent if there is none, so the
        // scene can also load on its own.
        if (SoundManager* sound = SoundManager::_SoundManager(engine()).get())
            sound->playGameplaySounds(0.65f);
    }
};

}  // namespace

class SoundManagerTest : public DoublesEngineFixture {
protected:
    // The scenes are loaded in the constructor body, when content and ads already exist. The menu
    // builder reads content through the captured this, and services() hands out the networks of
    // ads.
    SoundManagerTest() {
        BuildList scenes;
        scenes.add("MainMenu", [this](Engine& e) { buildMainMenuScene(e, content); });
        // Has no manager of its own, so music in this scene depends on the one from the menu
        // having survived the load.
        scenes.add("Gameplay", [](Engine& e) { e.createObject("gameplay").add<GameplayStart>(); });
        useBuildList(std::move(scenes));
        engine->loadSceneNow(0);
        frames(1);
    }
    // The objects go before the fakes they were given.
    ~SoundManagerTest() override { engine.reset(); }

    // The menu's ad manager asks for ad networks.
    Services services() override { return platform.services(GameServices{ads.networks()}); }

    void load(std::string_view scene) {
        engine->scenes().loadScene(scene);
        // The change is requested through the scene list here, not made at once as with
        // loadSceneNow(), so frames have to run before a test looks at the result.
        frames(2);
    }

    // Looks the manager up on each call, so a test sees whichever one is registered at that
    // moment. One must be registered.
    [[nodiscard]] SoundManager& manager() const { return *SoundManager::_SoundManager(*engine); }

    [[nodiscard]] long objectsNamed(std::string_view name) const {
        return std::ranges::count_if(engine->objects(),
                                     [name](const auto& object) { return object->name() == name; });
    }

    GameContent content;
    FakeAdNetworks ads{journal};
};

TEST_F(SoundManagerTest, TheFirstManagerStaysRegisteredAndAReloadedMenusCopyRemovesItself) {
    // Kept across both loads to show by address that the same manager is still in charge
    // afterwards.
    SoundManager* first = &manager();
    load("Gameplay");
    load("MainMenu");
    EXPECT_EQ(&manager(), first);
    for (std::string_view name :
         {"_SoundManager", "musicSource", "sfxSource", "levelFail_CompleteSource"}) {
        // The reloaded menu brings a second set of these objects, so a count of 2 would mean the
        // copy or one of its sources had stayed.
        EXPECT_EQ(objectsNamed(name), 1) << name;
    }
    // The copy neither stopped the music nor took voices of its own on the way out.
    EXPECT_THAT(audioEvents(audio, kMusic),
                ElementsAre("play menu_music loop", "play gameplay_music loop cut",
                            "play menu_music loop cut"));
    // Three plays but one voice: the music source reuses its own, and no effect has been played.
    EXPECT_EQ(audio.openVoices(), 1);
    EXPECT_TRUE(manager().musicSource->isPlaying());
}

TEST_F(SoundManagerTest, MenuMusicRestartsAtFullVolumeAndGameplayMusicPlaysAt065) {
    // Reads the voice anew on each call, because clip and volume change with every scene load.
    const auto music = [this] { return *audio.voiceOf(kMusic); };
    EXPECT_EQ(music().clip, "menu_music");
    EXPECT_FLOAT_EQ(music().volume, 1.0f);

    load("Gameplay");
    EXPECT_EQ(music().clip, "gameplay_music");
    EXPECT_FLOAT_EQ(music().volume, 0.65f);
    EXPECT_TRUE(music().loop);

    load("MainMenu");
    EXPECT_EQ(music().clip, "menu_music");
    EXPECT_FLOAT_EQ(music().volume, 1.0f);
    EXPECT_EQ(audioEvents(audio, kMusic).back(), "play menu_music loop cut")
        << "played again from its beginning";
}

TEST_F(SoundManagerTest, WithoutAVolumeTheMusicKeepsTheSourcesVolume) {
    // Sets 0.65 first, a value other than full volume, so that a call which reset the volume to 1
    // would be noticed.
    manager().playGameplaySounds(0.65f);
    manager().playMainMenuSounds();
    EXPECT_EQ(audio.voiceOf(kMusic)->clip, "menu_music");
    EXPECT_FLOAT_EQ(audio.voiceOf(kMusic)->volume, 0.65f);
    manager().playGameplaySounds();
    EXPECT_EQ(audio.voiceOf(kMusic)->clip, "gameplay_music");
}

TEST_F(SoundManagerTest, SourcesAreSetUpNotToPlayOnTheirOwnAndOnlyMusicLoops) {
    struct Case {
        // A pointer to a member, so the table names a source without needing the manager, which is
        // applied in the loop.
        Ref<AudioSource> SoundManager::*source;
        bool loops;
    };
    for (const Case& c :
         {Case{&SoundManager::musicSource, true}, Case{&SoundManager::sfxSource, false},
          Case{&SoundManager::levelFail_CompleteSource, false}}) {
        const AudioSource& source = *(manager().*c.source);
        SCOPED_TRACE(source.gameObject().name());
        EXPECT_FALSE(source.playOnAwake);
        EXPECT_EQ(source.loop, c.loops);
    }
}

// A second call must start the clip again and not be ignored while the first is still sounding, so
// each pair gives one plain play and one marked as cut.
TEST_F(SoundManagerTest, EffectsPlayedTwiceInQuickSuccessionRestartTheirClip) {
    struct Case {
        void (SoundManager::*operation)();
        Ref<AudioSource> SoundManager::*source;
        std::string clip;
    };
    const Case cases[] = {
        {&SoundManager::playButtonClickSound, &SoundManager::sfxSource, "button_click"},
        {&SoundManager::playLevelFailedSound, &SoundManager::levelFail_CompleteSource,
         "level_failed"},
        {&SoundManager::playLevelCompleteSound, &SoundManager::levelFail_CompleteSource,
         "level_complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        AudioSource& source = *(manager().*c.source);
        // The two level sounds share one source, so the failed clip would still be playing when
        // the complete clip's turn comes, and its first play would be marked as cut.
        source.stop();
        const std::string path = source.gameObject().path();
        // Counted after stop(), so everything recorded up to here is left out and only the two
        // plays are compared.
        const std::size_t before = audioEvents(audio, path).size();
        (manager().*c.operation)();
        (manager().*c.operation)();
        const std::vector<std::string> events = audioEvents(audio, path);
        EXPECT_THAT(std::vector(events.begin() + static_cast<long>(before), events.end()),
                    ElementsAre("play " + c.clip, "play " + c.clip + " cut"));
    }
}

TEST_F(SoundManagerTest, VolumesComeFromTheStoreAndAbsentKeysMeanFullVolume) {
    // An empty optional leaves its key out of the store, which is different from storing zero: the
    // first case expects full volume, the last one silence.
    struct Case {
        std::optional<float> vol;
        std::optional<float> sfxVol;
        float listener;
        float effects;
    };
    for (const Case& c : {Case{std::nullopt, std::nullopt, 1.0f, 1.0f},
                          Case{0.3f, 0.6f, 0.3f, 0.6f}, Case{0.0f, 0.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.listener);
        // Removes the keys of the case before, so that an absent key really is absent.
        prefs.deleteAll();
        if (c.vol) prefs.setFloat(PreferenceKeys::Vol, *c.vol);
        if (c.sfxVol) prefs.setFloat(PreferenceKeys::SFXVol, *c.sfxVol);
        // Both volumes start at 0.5, a value no case expects, so a call that changed nothing would
        // fail in every case.
        audio.setListenerVolume(0.5f);
        manager().sfxSource->setVolume(0.5f);

        manager().changeVolume();
        manager().sfxVolume();
        // The effects volume is read from a voice, so a click has to be played after sfxVolume()
        // to give the source one.
        manager().playButtonClickSound();
        EXPECT_FLOAT_EQ(audio.listenerVolume(), c.listener);
        EXPECT_FLOAT_EQ(audio.voiceOf("_SoundManager/sfxSource")->volume, c.effects);
        // The menu started the music at 1, and it must stay there even when the listener and the
        // effects are set to 0.
        EXPECT_FLOAT_EQ(audio.voiceOf(kMusic)->volume, 1.0f) << "the music keeps its own volume";
    }
}
