#pragma once

// The menu scene's controller. It owns every screen of the menu (main menu, settings dialog,
// character store, world selection, level list, loading picture) and is the only way from the
// menu into a gameplay scene. Buttons of the scene call its operations; the scene builder sets
// its fields.
//
// Screens: the main menu is up while both screen flags are false; `inSelectionScene` stays true
// while the world selection screen is up. The three cross-scene managers (coin bank, sound
// manager, ad manager) come with the menu scene; a step that needs one that is missing logs an
// error line and is skipped.

#include <string>
#include <vector>

#include "core/AudioClip.h"
#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class AudioSource;
class ButtonImage;
class Canvas;
class GameObject;
class TextLabel;

class MainMenuScriptHandler : public Behaviour {
public:
    static Ref<MainMenuScriptHandler>& mmsh(const Engine& engine);
    // What a watched rewarded video pays while the menu is up.
    static constexpr int kRewardedVideoCoins = 70;

    Ref<GameObject> loadingImage;
    float loadingDelayTime = 1.0f;
    Ref<GameObject> mainMenu;
    Ref<GameObject> settingsDialoug;
    Ref<ButtonImage> soundButton;
    Ref<ButtonImage> high;
    Ref<ButtonImage> med;
    Ref<ButtonImage> low;
    // On (or selected) and off (or not selected) pictures of the sound and quality buttons.
    std::string soundOn;
    std::string SoundOff;
    bool soundState = true;
    Ref<GameObject> levelSelection;
    bool inLevelSelection = false;
    Ref<GameObject> levelsParent;
    // The level buttons, child i of levelsParent at start-up; a button's first child is its lock.
    std::vector<Ref<GameObject>> Levels;
    int totalLevelsUnlocked = 0;
    Ref<GameObject> selectionScene;
    Ref<GameObject> WorldSelection;
    bool inSelectionScene = false;
    Ref<TextLabel> MMScene;
    Ref<TextLabel> WorldSelectionText;
    std::vector<std::string> USADescription;
    std::vector<std::string> RussiaDescription;
    std::vector<std::string> MaxicoDescription;
    std::vector<std::string> BrazilDescription;
    std::vector<std::string> ArgentinaDescription;
    std::vector<std::string> TurkeyDescription;
    std::vector<std::string> ChinaDescription;
    Ref<TextLabel> LS_Scene;
    Ref<TextLabel> SScene;
    std::vector<Ref<GameObject>> MissionDetails;
    Ref<Canvas> myCanvas;
    std::vector<Ref<GameObject>> Names;
    std::vector<std::string> ObjectiveDescriptions;
    Ref<TextLabel> ObjDesText;
    Ref<TextLabel> _text;
    float letterPause = 0.03f;
    Ref<GameObject> OkButton;
    std::string message;
    bool check = false;
    AudioClip TypeWritter;
    Ref<AudioSource> AS;
    bool clearData = false;
    // The publisher's page on a social network, a build setting.
    std::string socialPage;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    // The back key: one response for the screen that is up.
    void update() override;

    // Main menu.
    Sequence showLoadingImage();
    // After a return from a level: an interstitial and a cross-promotion ad by turns.
    Sequence showAd1();
    // As the level list opens: one main-menu interstitial.
    Sequence showAd2();
    void settingButton();
    void settingBack();
    void updateCoins();
    void RewardedTimer();
    void AdsManagerHandler_onRewardedAdShown();
    void rateUsApp();
    void moreAppsButtonClicked();
    void Fb();
    void PlayButtonClickSound();
    void SoundToggle();
    void QualityLow();
    void QualityMeduim();
    void QualityHigh();

    // World and level selection.
    void showSelectionScene();
    void showLevelSelection();
    // Removes the lock overlays of the stored world's open levels.
    void initLevelSelection();
    // Starts level `temp` of the stored world, unless it is locked.
    void selectLevel(int temp);
    // Shows every lock overlay again.
    void levelBack();
    void backFromLevel();
    // One step back: from the level list to the store, from the store to the main menu.
    void backFromLevelSelection();
    // Stores world `temp`, shows its name plate and types one of its descriptions.
    void ShowWorldSelection(int temp);
    void BackFromWorlSelection();
    // Loads the stored world's scene at the level stored last.
    void ShowLoading();
    void WriteText(std::string msg);
    // Clears the typed text and makes every running typing run skip the rest of its text.
    void backDescrption();
    // Types `message` into `_text`; starting it ends the run that was typing.
    Sequence TypeText();

    // Leaves the character store for the world selection screen, which opens on the world
    // stored last.
    void selectedPlayer();

private:
    // The description list of world `world`, or nullptr outside 0 to 6.
    [[nodiscard]] const std::vector<std::string>* descriptionOf(int world) const;
    void applySound(bool on);
    void setQuality(int level);
    // Marks the toggle of the quality level in force, and only it.
    void markQuality();
    void showLockOverlays(bool shown, int last);
    void loadStoredWorld();
    // The name plate and the first description of the stored world, written out at once, and
    // its OK: the screen never opens on empty panels.
    void showStoredWorldAtOnce();

    // Counts typing runs; a run types only while it is the latest.
    unsigned typingRuns_ = 0;
};
