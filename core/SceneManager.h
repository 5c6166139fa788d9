#pragma once

// Which scene is active and which one loads next. A load asked for during a frame happens at the
// end of that frame: every object not kept across loads is destroyed and the new scene is built.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/BuildList.h"

class Log;

class SceneManager {
public:
    SceneManager(BuildList buildList, Log& log) : buildList_(std::move(buildList)), log_(&log) {}

    void loadScene(int index);
    void loadScene(std::string_view name);

    [[nodiscard]] int activeSceneIndex() const { return activeIndex_; }
    [[nodiscard]] const std::string& activeSceneName() const;
    [[nodiscard]] const BuildList& buildList() const { return buildList_; }

private:
    friend class Engine;
    [[nodiscard]] std::optional<int> takePendingLoad() {
        return std::exchange(pending_, std::nullopt);
    }
    void setActive(int index) { activeIndex_ = index; }

    BuildList buildList_;
    Log* log_;
    int activeIndex_ = -1;
    std::optional<int> pending_;
};
