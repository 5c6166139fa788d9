// World and level selection: the screens between the main menu and a gameplay scene, the typed
// world descriptions and the level list's lock overlays.

#include <string>

#include "core/AudioSource.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/Random.h"
#include "core/SaturatingAdd.h"
#include "core/SceneManager.h"
#include "core/ui/TextLabel.h"
#include "front_end/MainMenuScriptHandler.h"
#include "monetisation/AdsManagerHandler.h"
#include "saved_state/PreferenceKeys.h"
#include "saved_state/WorldTable.h"

namespace {

void show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.get()) found->setActive(shown);
}

// Hides everything before showing one, so it need not know what was up. An index past the end
// leaves all hidden, which callers use to show nothing.
void showOnly(const std::vector<Ref<GameObject>>& objects, std::size_t shown) {
    for (const Ref<GameObject>& object : objects) show(object, false);
    if (shown < objects.size()) show(objects[shown], true);
}

// A level button's lock overlay is its first child.
GameObject* lockOf(const Ref<GameObject>& button) {
    GameObject* found = button.get();
    // Null for a missing button as well as for one without children; selectLevel() takes null as
    // not locked.
    return found && !found->children().empty() ? found->children().front() : nullptr;
}

}  // namespace

void MainMenuScriptHandler::showSelectionScene() {
    inLevelSelection = false;
    inSelectionScene = true;
    show(selectionScene, true);
    show(mainMenu, false);
    show(levelSelection, false);
}

// inSelectionScene is left alone, still true from the store, so the next back key press leaves the
// store for the main menu.
void MainMenuScriptHandler::BackFromWorlSelection() {
    show(selectionScene, true);
    show(WorldSelection, false);
}

void MainMenuScriptHandler::showLevelSelection() {
    inLevelSelection = true;
    inSelectionScene = false;
    // Before the list is shown, so it appears with its open levels already unlocked.
    initLevelSelection();
    show(mainMenu, false);
    show(levelSelection, true);
    show(selectionScene, false);
    const int world = prefs().getInt(PreferenceKeys::SelectedWorld);
    // A negative stored world is turned into an index past the end, which hides every mission
    // panel.
    showOnly(MissionDetails, world < 0 ? MissionDetails.size() : static_cast<std::size_t>(world));
    startSequence(showAd2());
}

void MainMenuScriptHandler::initLevelSelection() {
    const int world = prefs().getInt(PreferenceKeys::SelectedWorld);
    log().info(std::to_string(world));
    // An unknown world has no unlock key to read, so the overlays and totalLevelsUnlocked stay as
    // they were.
    if (world < 0 || world >= static_cast<int>(kWorlds.size())) return;
    const World& chosen = kWorlds[static_cast<std::size_t>(world)];
    log().info(std::string(chosen.name));
    totalLevelsUnlocked = prefs().getInt(chosen.unlockKey);
    // The stored number is the highest open level, not a count: 0 opens level 0, and 2 opens
    // levels 0, 1 and 2. This only takes overlays away; levelBack() puts them back.
    showLockOverlays(false, totalLevelsUnlocked);
}

// `last` is included and cut off at the end of the list, so a stored number larger than the list
// is harmless; -1 changes nothing.
void MainMenuScriptHandler::showLockOverlays(bool shown, int last) {
    for (int i = 0; i <= last && i < static_cast<int>(Levels.size()); ++i) {
        if (GameObject* lock = lockOf(Levels[static_cast<std::size_t>(i)])) lock->setActive(shown);
    }
}

void MainMenuScriptHandler::selectLevel(int temp) {
    if (temp < 0 || temp >= static_cast<int>(Levels.size())) {
        log().error("the level list has no level button " + std::to_string(temp));
        return;
    }
    // The overlay itself is the lock: what initLevelSelection() hid can be played.
    const GameObject* lock = lockOf(Levels[static_cast<std::size_t>(temp)]);
    if (lock && lock->activeSelf()) return;
    // Stored before the load, since the level number is handed on only through the preferences.
    prefs().setInt(PreferenceKeys::SelectedLevel, temp);
    loadStoredWorld();
}

void MainMenuScriptHandler::ShowLoading() { loadStoredWorld(); }

void MainMenuScriptHandler::loadStoredWorld() {
    show(loadingImage, true);
    // Scene numbers run one ahead of world numbers: world 0 loads scene 1, world 6 loads scene 7.
    // The saturating sum keeps a huge stored value from overflowing.
    scenes().loadScene(saturatingAdd(prefs().getInt(PreferenceKeys::SelectedWorld), 1));
}

void MainMenuScriptHandler::levelBack() {
    showLockOverlays(true, static_cast<int>(Levels.size()) - 1);
}

// Goes from the level list straight to the main menu, unlike backFromLevelSelection(), which stops
// at the store on the way.
void MainMenuScriptHandler::backFromLevel() {
    inLevelSelection = false;
    show(selectionScene, false);
    show(mainMenu, true);
    show(levelSelection, false);
}

void MainMenuScriptHandler::backFromLevelSelection() {
    // One step per call: showSelectionScene() sets inSelectionScene, but the else keeps the second
    // branch from running in the same call. The ad belongs to leaving the store only.
    if (inLevelSelection) {
        inLevelSelection = false;
        showSelectionScene();
    } else if (inSelectionScene) {
        inSelectionScene = false;
        show(selectionScene, false);
        show(mainMenu, true);
        show(levelSelection, false);
        if (AdsManagerHandler* ads = AdsManagerHandler::adsManager(engine()).get()) {
            ads->showCrosspromotionAd();
        } else {
            log().error("the menu has no ad manager; the cross-promotion ad skipped");
        }
    }
}

const std::vector<std::string>* MainMenuScriptHandler::descriptionOf(int world) const {
    // The position is the world number, so the order must stay the same as that of the stored
    // world numbers and of `Names`.
    const std::vector<std::string>* lists[] = {
        &USADescription,       &RussiaDescription, &MaxicoDescription, &BrazilDescription,
        &ArgentinaDescription, &TurkeyDescription, &ChinaDescription};
    if (world < 0 || world >= static_cast<int>(std::size(lists))) return nullptr;
    return lists[world];
}

// Both checks come before any change, so a refused world leaves the screen, the running text and
// the stored choice untouched.
void MainMenuScriptHandler::ShowWorldSelection(int temp) {
    const std::vector<std::string>* descriptions = descriptionOf(temp);
    if (!descriptions) {
        log().error("there is no world " + std::to_string(temp) + " to choose");
        return;
    }
    if (descriptions->empty()) {
        log().error("world " + std::to_string(temp) + " has no description to type");
        return;
    }
    show(OkButton, false);
    // Lowered before the new run starts; while it is up, TypeText() skips every letter.
    check = false;
    message.clear();
    if (TextLabel* output = _text.get()) output->text.clear();
    prefs().setInt(PreferenceKeys::SelectedWorld, temp);
    // The last text is never drawn (a one-text list gives its only text).
    const int drawn = random().range(0, static_cast<int>(descriptions->size()) - 1);
    message = (*descriptions)[static_cast<std::size_t>(drawn)];
    startSequence(TypeText());
    showOnly(Names, static_cast<std::size_t>(temp));
}

Sequence MainMenuScriptHandler::TypeText() {
    // A copy, so later changes to `message` cannot alter or invalidate the text this run is
    // walking through.
    const std::string text = message;
    // With run 1 still typing, a second start raises the counter to 2; run 1 sees the difference
    // before its next letter and ends there without showing the OK button.
    const unsigned run = ++typingRuns_;
    for (const char letter : text) {
        if (run != typingRuns_) co_return;
        // Skips without waiting, so a cancelled run gets through its remaining letters at once and
        // goes on to the OK button.
        if (check) continue;
        if (TextLabel* output = _text.get()) output->text += letter;
        if (AudioSource* source = AS.get()) source->playOneShot(TypeWritter);
        // At least one frame passes per letter, even with a letterPause of 0.
        co_await nextFrame();
        co_await seconds(letterPause);
    }
    show(OkButton, true);
}

void MainMenuScriptHandler::WriteText(std::string msg) {
    message = std::move(msg);
    if (TextLabel* output = _text.get()) output->text.clear();
    startSequence(TypeText());
}

// Clearing the label is not enough, as a running sequence would go on adding letters; the flag
// stays up until ShowWorldSelection() lowers it.
void MainMenuScriptHandler::backDescrption() {
    check = true;
    if (TextLabel* output = _text.get()) output->text.clear();
}

// Only changes screens; the chosen character is stored by the store's own selectedPlayer().
void MainMenuScriptHandler::selectedPlayer() {
    show(selectionScene, false);
    show(WorldSelection, true);
    showStoredWorldAtOnce();
}

void MainMenuScriptHandler::showStoredWorldAtOnce() {
    const int stored = prefs().getInt(PreferenceKeys::SelectedWorld);
    // A stored number outside the world table shows world 0; the stored value itself is not
    // rewritten.
    const int world = stored >= 0 && stored < static_cast<int>(kWorlds.size()) ? stored : 0;
    const std::vector<std::string>* descriptions = descriptionOf(world);
    if (!descriptions || descriptions->empty()) return;
    showOnly(Names, static_cast<std::size_t>(world));
    // A run still typing from before would write over it.
    ++typingRuns_;
    message = descriptions->front();
    if (TextLabel* output = _text.get()) output->text = message;
    show(OkButton, true);
}
