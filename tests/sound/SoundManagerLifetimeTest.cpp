/*
 * Checks which sound manager survives when scenes that each build one are loaded in turn, and
 * which audio events result. The constructor registers both scenes and loads scene 0, so a manager
 * marked 0 exists before either test body runs. The tests load further scenes and read the mark in
 * clip names, "theme0" against "theme1", to tell whose clips are in use.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "core/GameObject.h"
#include "core/SceneManager.h"
#include "sound/SoundManager.h"
#include "tests/doubles/AudioEvents.h"
#include "tests/doubles/DoublesEngineFixture.h"

using ::testing::ElementsAre;

// Two scenes that each bring a sound manager, as every load of the menu does. Scene n's clips
// end in n, and its sources hold a clip of their own and keep playing on awake, as an unwary
// scene would leave them.
class SoundManagerLifetimeTest : public DoublesEngineFixture {
protected:
    // Root and child names as buildManager creates them, joined by a slash; a rename there must be
    // repeated here.
    static constexpr std::string_view kMusic = "_SoundManager/musicSource";

    SoundManagerLifetimeTest() {
        BuildList scenes;
        for (int scene = 0; scene < 2; ++scene) {
            // The index is captured by value because the builder runs on load, after the loop
            // variable is gone.
            scenes.add("scene" + std::to_string(scene),
                       [scene](Engine& e) { buildManager(e, std::to_string(scene)); });
        }
        useBuildList(std::move(scenes));
        engine->loadSceneNow(0);
        frames(1);
    }

    void load(int scene) {
        engine->scenes().loadScene(scene);
        frames(2);
    }

    // Dereferences without a check, so a manager must exist when this is called.
    [[nodiscard]] SoundManager& manager() const { return *SoundManager::_SoundManager(*engine); }

    // Counts by object name instead of asking SoundManager, so a leftover duplicate shows up too.
    [[nodiscard]] long managers() const {
        return std::ranges::count_if(engine->objects(), [](const auto& object) {
            return object->name() == "_SoundManager";
        });
    }

private:
    static void buildManager(Engine& e, const std::string& mark) {
        GameObject& root = e.createObject("_SoundManager");
        auto& manager = root.add<SoundManager>();
        manager.mainMenuSound = {"theme" + mark};
        manager.buttonClick = {"click" + mark};
        const auto source = [&](const char* name) {
            auto& made = e.createObject(name, &root).add<AudioSource>();
            // Differs from the theme and click names, so a source that played its own clip would
            // show as "stray0" in the events.
            made.clip = {"stray" + mark};
            return Ref<AudioSource>(made);
        };
        manager.musicSource = source("musicSource");
        manager.sfxSource = source("sfxSource");
        manager.levelFail_CompleteSource = source("levelFail_CompleteSource");
    }
};

TEST_F(SoundManagerLifetimeTest, TheFirstManagerPlaysOnAndALaterCopyLeavesWithoutASound) {
    SoundManager* first = &manager();
    first->playMainMenuSounds(0.8f);
    load(1);
    load(0);
    // Compares addresses because the last load brings another copy marked 0, which clip names
    // could not tell from the first.
    ASSERT_EQ(&manager(), first);
    EXPECT_EQ(managers(), 1);
    EXPECT_THAT(audioEvents(audio, kMusic), ElementsAre("play theme0 loop"))
        << "played once, never restarted or stopped by a copy";
    EXPECT_TRUE(first->musicSource->isPlaying());
    EXPECT_FLOAT_EQ(audio.voiceOf(kMusic)->volume, 0.8f);
    EXPECT_EQ(audio.openVoices(), 1) << "the copies' sources took no voices";

    first->playButtonClickSound();
    EXPECT_THAT(audioEvents(audio, "_SoundManager/sfxSource"), ElementsAre("play click0"));
}

TEST_F(SoundManagerLifetimeTest, WhenTheFirstManagerIsGoneTheNextCopyTakesOverAndStays) {
    engine->destroy(manager().gameObject());
    load(1);
    EXPECT_EQ(managers(), 1);
    ASSERT_TRUE(SoundManager::_SoundManager(*engine));
    EXPECT_EQ(manager().mainMenuSound.name, "theme1");
    load(0);
    EXPECT_EQ(managers(), 1);
    EXPECT_EQ(manager().mainMenuSound.name, "theme1");
    manager().playMainMenuSounds();
    // Both managers' music sources share this path, so only the latest event is compared.
    EXPECT_EQ(audioEvents(audio, kMusic).back(), "play theme1 loop");
}
