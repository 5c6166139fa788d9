// The main menu: start-up, the loading picture and the post-gameplay ad, the back key, the
// settings dialog, the coin labels, the rewarded video and the links.

#include "front_end/MainMenuScriptHandler.h"

#include <string>

#include "core/AudioService.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/InputSource.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/RegisteredInstance.h"
#include "core/SaturatingAdd.h"
#include "core/SystemServices.h"
#include "core/Time.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/Canvas.h"
#include "core/ui/TextLabel.h"
#include "front_end/SelectionStoreHandler.h"
#include "monetisation/AdsManagerHandler.h"
#include "saved_state/PreferenceKeys.h"
#include "saved_state/StoreScriptHandler.h"
#include "sound/SoundManager.h"

// Hands out the shared slot itself: start() registers this menu through it, and the character
// store reads it, allowing for an empty one.
Ref<MainMenuScriptHandler>& MainMenuScriptHandler::mmsh(const Engine& engine) {
    return classWideReference<MainMenuScriptHandler>(engine);
}

namespace {

// The registered manager of a cross-scene kind, or nullptr with an error line naming the step
// that is skipped without it.
template <class Manager>
Manager* present(const Ref<Manager>& manager, Log& log, const char* what, const char* step) {
    if (Manager* found = manager.get()) return found;
    // For the back key without an ad manager this reads "the menu has no ad manager; the exit
    // dialog skipped".
    log.error(std::string("the menu has no ") + what + "; " + step + " skipped");
    return nullptr;
}

void setMode(const Ref<Canvas>& canvas, CanvasRenderMode mode) {
    if (Canvas* found = canvas.get()) found->renderMode = mode;
}

}  // namespace

// Registration comes first, so the menu can be found before the later steps run. The loading
// sequence is started last and carries on over later frames, ending with the coin labels.
void MainMenuScriptHandler::start() {
    registerInstance(mmsh(engine()), *this);
    time().setTimeScale(1.0f);
    if (levelsParent) {
        // Appended in child order, because selectLevel() and the lock overlays use the position in
        // this list as the level number. Without a parent the list stays empty and selectLevel()
        // refuses every number.
        for (GameObject* button : levelsParent->children()) Levels.emplace_back(*button);
    }
    if (SoundManager* sounds = present(SoundManager::_SoundManager(engine()), log(),
                                       "sound manager", "the menu music")) {
        sounds->playMainMenuSounds(1.0f);
    }
    // The stored value is inverted: 0 means sound on, anything else means off.
    applySound(prefs().getInt(PreferenceKeys::Sound) == 0);
    startSequence(showLoadingImage());
}

// Subscribed only while enabled, so a video's reward is paid here only during that time. The
// subscription is keyed by this object, which is how onDisable() removes it without keeping the
// callback.
void MainMenuScriptHandler::onEnable() {
    AdsManagerHandler::onRewardedAdShown(engine()).subscribe(
        *this, [this] { AdsManagerHandler_onRewardedAdShown(); });
}

void MainMenuScriptHandler::onDisable() {
    AdsManagerHandler::onRewardedAdShown(engine()).unsubscribe(*this);
}

// The order of the tests matters, as several can hold at once. The settings dialog comes first,
// whatever screen is under it. World selection must come before the hidden-store test: it also
// hides the store while inSelectionScene stays true, and would otherwise be taken for the
// not-enough-coins panel.
void MainMenuScriptHandler::update() {
    if (!input().backPressed()) return;
    if (settingsDialoug && settingsDialoug->activeSelf()) {
        settingBack();
    } else if (inLevelSelection) {
        log().info("backfromlevel");
        backFromLevel();
    } else if (WorldSelection && WorldSelection->activeSelf()) {
        // As the on-screen Back does: the typing stops with the screen.
        backDescrption();
        BackFromWorlSelection();
    } else if (inSelectionScene && selectionScene && !selectionScene->activeSelf()) {
        // The store is hidden behind its not-enough-coins panel: back to the store.
        if (auto* store = selectionScene->get<SelectionStoreHandler>()) {
            if (store->notEnoughCoins) store->notEnoughCoins->setActive(false);
        }
        showSelectionScene();
    } else if (inSelectionScene) {
        log().info("backfromlevel");
        backFromLevelSelection();
    } else if (AdsManagerHandler* ads = present(AdsManagerHandler::adsManager(engine()), log(),
                                                "ad manager", "the exit dialog")) {
        log().info("ExitDialogue");
        ads->showExitMenu();
    }
}

// Covers the menu for loadingDelayTime seconds, with the canvas in overlay mode only for that
// time. The coin labels are filled once the picture is gone.
Sequence MainMenuScriptHandler::showLoadingImage() {
    if (loadingImage) loadingImage->setActive(true);
    setMode(myCanvas, CanvasRenderMode::Overlay);
    co_await seconds(loadingDelayTime);
    if (loadingImage) loadingImage->setActive(false);
    setMode(myCanvas, CanvasRenderMode::Camera);
    // Handled once per return from gameplay: the flag is cleared here, so the next menu start
    // without a new return shows no ad. Navigation goes back to 0, which lets the store show its
    // ad again on the next move forward.
    if (prefs().getInt(PreferenceKeys::ComingFromGP) == 1) {
        prefs().setInt(PreferenceKeys::Navigation, 0);
        prefs().setInt(PreferenceKeys::ComingFromGP, 0);
        startSequence(showAd1());
    }
    updateCoins();
}

Sequence MainMenuScriptHandler::showAd1() {
    co_await seconds(0.01f);
    // Looked up after the wait, so no raw pointer is held across the suspension.
    AdsManagerHandler* ads = present(AdsManagerHandler::adsManager(engine()), log(), "ad manager",
                                     "the post-gameplay ad");
    // Leaves before CrossAd is touched, so a missing manager does not use up a turn.
    if (!ads) co_return;
    // CrossAd names the kind that is due: 0 shows the interstitial and stores 1, the next return
    // finds 1, shows the cross-promotion ad and stores 0.
    if (prefs().getInt(PreferenceKeys::CrossAd) != 0) {
        log().info("promotionads");
        prefs().setInt(PreferenceKeys::CrossAd, 0);
        ads->showCrosspromotionAd();
    } else {
        prefs().setInt(PreferenceKeys::CrossAd, 1);
        ads->showAd(0);
        log().info("normal ads");
    }
}

Sequence MainMenuScriptHandler::showAd2() {
    co_await seconds(0.01f);
    if (AdsManagerHandler* ads = present(AdsManagerHandler::adsManager(engine()), log(),
                                         "ad manager", "the level list's ad")) {
        ads->showAd(0);
    }
}

// The canvas is in overlay mode while the dialog is open; settingBack() must undo both changes
// together, for the button and the back key alike.
void MainMenuScriptHandler::settingButton() {
    if (settingsDialoug) settingsDialoug->setActive(true);
    setMode(myCanvas, CanvasRenderMode::Overlay);
}

void MainMenuScriptHandler::settingBack() {
    if (settingsDialoug) settingsDialoug->setActive(false);
    setMode(myCanvas, CanvasRenderMode::Camera);
}

// Writes the bank's balance into the labels of three screens at once, so whichever opens next is
// already up to date. Call it after each change of the balance; a label that is not set is passed
// over.
void MainMenuScriptHandler::updateCoins() {
    StoreScriptHandler* bank =
        present(StoreScriptHandler::storeScript(engine()), log(), "coin bank", "the coin labels");
    if (!bank) return;
    for (const Ref<TextLabel>& label : {LS_Scene, MMScene, SScene}) {
        if (TextLabel* shown = label.get())
            shown->text = std::to_string(bank->getTotalEarnedCoins());
    }
}

void MainMenuScriptHandler::RewardedTimer() {
    if (AdsManagerHandler* ads = present(AdsManagerHandler::adsManager(engine()), log(),
                                         "ad manager", "the rewarded video")) {
        ads->showRewardedVideoAd();
    }
}

// Pays straight into the stored balance, so the reward is kept even when the coin bank is missing
// and only the labels are skipped. A balance of 100 becomes 170; near the top of the int range the
// sum stops at the limit instead of overflowing.
void MainMenuScriptHandler::AdsManagerHandler_onRewardedAdShown() {
    const int balance = prefs().getInt(PreferenceKeys::TotalCoinsEarned);
    prefs().setInt(PreferenceKeys::TotalCoinsEarned, saturatingAdd(balance, kRewardedVideoCoins));
    updateCoins();
}

void MainMenuScriptHandler::rateUsApp() {
    if (AdsManagerHandler* ads = present(AdsManagerHandler::adsManager(engine()), log(),
                                         "ad manager", "the rate dialog")) {
        ads->showRateUsDialoug();
    }
}

void MainMenuScriptHandler::moreAppsButtonClicked() {
    if (AdsManagerHandler* ads = present(AdsManagerHandler::adsManager(engine()), log(),
                                         "ad manager", "the more-games page")) {
        ads->openMoreApps();
    }
}

void MainMenuScriptHandler::Fb() {
    if (socialPage.empty()) {
        log().error("the build has no social page address; nothing opened");
        return;
    }
    engine().services().system.openAddress(socialPage);
}

void MainMenuScriptHandler::PlayButtonClickSound() {
    if (SoundManager* sounds =
            present(SoundManager::_SoundManager(engine()), log(), "sound manager", "the click")) {
        sounds->playButtonClickSound();
    }
}

// Keeps the flag, the button's picture and the listener volume in step. It stores nothing, so
// start() can use it to apply the saved choice; a missing button does not stop the volume change.
void MainMenuScriptHandler::applySound(bool on) {
    soundState = on;
    if (ButtonImage* button = soundButton.get()) button->swap(on ? soundOn : SoundOff);
    audio().setListenerVolume(on ? 1.0f : 0.0f);
}

void MainMenuScriptHandler::SoundToggle() {
    const bool wasOn = soundState;
    applySound(!wasOn);
    // Same inverted form that start() reads: switching off from on stores 1, switching on again
    // stores 0.
    prefs().setInt(PreferenceKeys::Sound, wasOn ? 1 : 0);
}

// The level is set before the marks are drawn, because markQuality() asks the engine for the level
// in force instead of taking the requested one.
void MainMenuScriptHandler::setQuality(int level) {
    engine().quality().setLevel(level);
    markQuality();
}

void MainMenuScriptHandler::markQuality() {
    const int inForce = engine().quality().level();
    // These numbers must match the ones QualityLow(), QualityMeduim() and QualityHigh() pass. With
    // level 4 in force only `med` gets the selected picture; a level outside the table, such as 2,
    // leaves all three unselected.
    const std::pair<const Ref<ButtonImage>*, int> toggles[] = {{&low, 0}, {&med, 4}, {&high, 6}};
    for (const auto& [button, level] : toggles) {
        if (ButtonImage* image = button->get()) image->swap(level == inForce ? soundOn : SoundOff);
    }
}

void MainMenuScriptHandler::QualityLow() { setQuality(0); }

void MainMenuScriptHandler::QualityMeduim() { setQuality(4); }

void MainMenuScriptHandler::QualityHigh() { setQuality(6); }
