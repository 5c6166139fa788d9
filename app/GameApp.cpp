#include "app/GameApp.h"

#include <cmath>

#include "platform/DataDirectory.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStoreOpener.h"
#include "scenes/GameBuildList.h"
#include "scenes/GameContent.h"

namespace {

std::unique_ptr<PreferenceStore> openSaves(const Options& options, Log& log) {
    if (auto directory = resolveDataDirectory(options.dataDir)) return openPreferenceStore(*directory, log);
    log.error("neither XDG_DATA_HOME nor HOME names a data directory; saves last for this run only");
    return std::make_unique<MemoryPreferenceStore>();
}

}  // namespace

GameApp::GameApp(const Options& options, LogSink& sink)
    : log_(sink),
      prefs_(openSaves(options, log_)),
      random_(options.seed),
      frameNanos_(std::llround(options.frameMs * 1e6)) {
    auto content = std::make_shared<const GameContent>(GameContent::load(BULLET_GUARD_ASSETS_DIR, log_));
    engine_ = std::make_unique<Engine>(platform_.services(*prefs_, log_, input_, random_),
                                       makeGameBuildList(std::move(content)));
    const std::optional<int> scene =
        options.scene ? engine_->scenes().buildList().resolve(*options.scene) : 0;
    if (!scene) return;
    engine_->loadSceneNow(*scene);
    started_ = true;
}

void GameApp::runFrame(std::int64_t unscaledNanos) {
    engine_->runFrame(unscaledNanos);
    input_.endFrame();
}

void GameApp::runFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) runFrame(frameNanos_);
}
