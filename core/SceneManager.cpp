/*
 * Checks a requested scene against the build list and only records it as pending; a later valid
 * request replaces an earlier one.
 */
#include "core/SceneManager.h"

#include <string>

#include "core/Log.h"

void SceneManager::loadScene(int index) {
    if (index < 0 || index >= buildList_.size()) {
        // A rejected request leaves an earlier pending load in place.
        log_->error("no scene with build index " + std::to_string(index) +
                    "; staying in this scene");
        return;
    }
    pending_ = index;
}

void SceneManager::loadScene(std::string_view name) {
    if (auto index = buildList_.indexOf(name)) {
        pending_ = *index;
        return;
    }
    log_->error("no scene named \"" + std::string(name) + "\"; staying in this scene");
}

const std::string& SceneManager::activeSceneName() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return activeIndex_ < 0 ? none : buildList_.name(activeIndex_);
}
