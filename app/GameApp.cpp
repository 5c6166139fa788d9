#include "app/GameApp.h"

#include <cmath>

#include "app/ContentHash.h"
#include "core/FixedFrameClock.h"
#include "core/MemoryAnalytics.h"
#include "core/MemoryPreferenceStore.h"
#include "core/RecordingAudioService.h"
#include "core/StateHash.h"
#include "platform/DataDirectory.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/PacedFrameClock.h"
#include "platform/PreferenceStoreOpener.h"
#include "platform/SteadyFrameClock.h"
#include "platform/audio/GameSounds.h"
#include "platform/audio/SdlAudioService.h"
#include "scenes/GameBuildList.h"
#include "scenes/GameContent.h"
#include "services/GameServices.h"

namespace {

const std::filesystem::path kAssets = BULLET_GUARD_ASSETS_DIR;

using DataDirectory = std::optional<std::filesystem::path>;

std::unique_ptr<PreferenceStore> openSaves(const DataDirectory& directory, Log& log) {
    if (directory) return openPreferenceStore(*directory, log);
    log.error(
        "neither XDG_DATA_HOME nor HOME names a data directory; saves last for this run only");
    return std::make_unique<MemoryPreferenceStore>();
}

// Headless or under a script the sound is recorded; with --sound it is heard as well.
std::unique_ptr<AudioService> openAudio(const Options& options, Log& log) {
    const bool recorded = options.headless || options.script;
    if (recorded && !options.sound) return std::make_unique<RecordingAudioService>();
    auto device = std::make_unique<SdlAudioService>(log);
    addGameSounds(*device, log);
    if (!recorded) return device;
    return std::make_unique<RecordingAudioService>(std::move(device));
}

// Without a data directory (already reported by openSaves) events stay in memory.
std::unique_ptr<Analytics> openAnalytics(const DataDirectory& directory, Log& log) {
    if (directory) return std::make_unique<JsonLinesAnalytics>(*directory / "analytics.jsonl", log);
    return std::make_unique<MemoryAnalytics>();
}

// Scripted runs count as headless: a scenario never starts a browser.
AppSystemServices::Addresses addressMode(const Options& options) {
    return options.headless || options.script ? AppSystemServices::Addresses::Logged
                                              : AppSystemServices::Addresses::Desktop;
}

// Where nobody could see it (SDL fell back to its offscreen driver by itself), there is no
// window, unless it is wanted for its picture.
std::unique_ptr<GameWindow> openWindow(const Options& options, Log& log) {
    if (options.headless) return nullptr;
    auto window = std::make_unique<GameWindow>(
        GameWindow::Settings{.width = 1280, .height = 720, .fullscreen = options.fullscreen}, log);
    if (!window->isOpen()) return nullptr;
    if (window->noDisplay() && !options.screenshot) {
        log.notice("no display (SDL fell back to its offscreen driver): running headless");
        if (!options.script && !options.replay)
            log.notice("with nobody to play, the game plays itself");
        return nullptr;
    }
    return window;
}

// Where there is nobody to play, the game plays itself.
bool nobodyPlays(const Options& options, const GameWindow* window) {
    return options.autoplay || (!options.headless && !options.script && !window);
}

// Scripted runs and the game playing itself repeat exactly, so they run on fixed frames too (a
// window still shows them at its display's pace).
std::unique_ptr<FrameClock> openClock(const Options& options, const GameWindow* window,
                                      std::int64_t frameNanos) {
    if (options.headless || options.script || nobodyPlays(options, window)) {
        // Heard, the frames keep to the sound's time.
        if (options.sound) return std::make_unique<PacedFrameClock>(frameNanos);
        return std::make_unique<FixedFrameClock>(frameNanos);
    }
    const bool vsync = window && window->pacedByDisplay();
    return std::make_unique<SteadyFrameClock>(
        frameNanos, vsync ? SteadyFrameClock::Pacing::Display : SteadyFrameClock::Pacing::Sleep);
}

}  // namespace

GameApp::GameApp(const Options& options, LogSink& sink, const Recording* replay)
    : log_(sink),
      content_(std::make_shared<const GameContent>(GameContent::load(kAssets, log_))),
      dataDir_(resolveDataDirectory(options.dataDir)),
      prefs_(openPreferences(replay)),
      random_(options.seed),
      audio_(openAudio(options, log_)),
      analytics_(replay ? std::make_unique<MemoryAnalytics>() : openAnalytics(dataDir_, log_)),
      system_(content_->buildSettings.appIdentifier, !options.offline, addressMode(options), log_),
      ads_(AdSandboxConfig::load(kAssets / "ads_sandbox.json", log_), log_),
      window_(openWindow(options, log_)),
      frameNanos_(std::llround(options.frameMs * 1e6)),
      clock_(openClock(options, window_.get(), frameNanos_)),
      playsItself_(nobodyPlays(options, window_.get())) {
    engine_ =
        std::make_unique<Engine>(Services{*prefs_, log_, random_, *audio_, physics_, dialogs_,
                                          *analytics_, system_, GameServices{ads_.networks()}},
                                 makeGameBuildList(content_));
    if (auto* recording = dynamic_cast<RecordingAudioService*>(audio_.get()))
        recording->stampFramesWith(engine_->time());
    if (window_) {
        windowFrame_ = std::make_unique<WindowFramePlatform>(
            WindowFramePlatform::Devices{*window_, input_, actions_, ads_, dialogs_, system_, log_},
            *engine_);
        framePlatform_ = windowFrame_.get();
    }
    const std::optional<int> scene =
        options.scene ? engine_->scenes().buildList().resolve(*options.scene) : 0;
    if (!scene) return;
    replay_ = replay;
    // The preferences as they are before the scene's first step reads or writes them.
    if (options.record) {
        recorder_ = std::make_unique<RecordingWriter>(
            *options.record,
            Recording::Start{.seed = options.seed,
                             .contentHash = hashContentFiles(kAssets),
                             .scene = engine_->scenes().buildList().name(*scene),
                             .networkReachable = !options.offline,
                             .prefs = prefs_->entries()},
            log_);
    }
    engine_->loadSceneNow(*scene);
    started_ = true;
}

std::uint64_t GameApp::contentHash() { return hashContentFiles(kAssets); }

std::unique_ptr<PreferenceStore> GameApp::openPreferences(const Recording* replay) {
    if (!replay) return openSaves(dataDir_, log_);
    auto prefs = std::make_unique<MemoryPreferenceStore>();
    for (const PreferenceStore::Entry& entry : replay->start.prefs) {
        if (const auto* integer = std::get_if<std::int32_t>(&entry.value)) {
            prefs->setInt(entry.key, *integer);
        } else {
            prefs->setFloat(entry.key, std::get<float>(entry.value));
        }
    }
    return prefs;
}

std::optional<std::string> GameApp::screenshot(const std::filesystem::path& file) {
    if (!windowFrame_) return "this run has no window";
    // As the scene stands now, which a test may have changed since the last frame.
    engine_->refreshDrawList();
    return windowFrame_->screenshot(file);
}

FrameInput GameApp::nextInput(const Engine& engine) {
    if (windowFrame_) windowFrame_->pollDevices();
    FrameInput input = input_.nextInput(engine);
    // A window paces a replay too; its frames keep their recorded lengths.
    input.frameNanos = clock_->nextFrameNanos();
    // The devices may still close the window, but what they pressed is not the recording's.
    if (replay_ && replayed_ < replay_->frames.size()) return replay_->frames[replayed_++];
    if (player_) {
        const std::int64_t frameNanos = input.frameNanos;
        input = player_->nextInput(engine);
        input.frameNanos = frameNanos;
    }
    if (recorder_) {
        FrameInput recorded = input;
        recorded.actions.insert(recorded.actions.begin(), actedSinceFrame_.begin(),
                                actedSinceFrame_.end());
        recorder_->writeFrame(recorded);
    }
    actedSinceFrame_.clear();
    return input;
}

std::optional<std::string> GameApp::act(const FrameAction& action) {
    auto problem = engine_->apply(action, *framePlatform_);
    if (!problem && recorder_) actedSinceFrame_.push_back(action);
    return problem;
}

void GameApp::runFrame() {
    engine_->runFrame(*framePlatform_, *this);
    const std::int64_t frame = engine_->time().frameCount();
    if ((!recorder_ && !replay_) || frame % Recording::kHashEvery != 0) return;
    const std::uint64_t hash = hashSimulationState(*engine_);
    if (recorder_) recorder_->writeHash(frame, hash);
    if (!replay_ || divergedAt_) return;
    const auto recorded = replay_->hashes.find(frame);
    if (recorded != replay_->hashes.end() && recorded->second != hash) divergedAt_ = frame;
}

std::size_t GameApp::replayFramesLeft() const {
    return replay_ ? replay_->frames.size() - replayed_ : 0;
}

void GameApp::runFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count && !quitRequested(); ++i) runFrame();
}
