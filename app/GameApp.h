#pragma once

// One run of the game: the platform services, the engine and the game's scenes, wired together,
// in a window unless --headless (or no display) says otherwise. The loops, the script runner and
// the end-to-end tests drive it frame by frame.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "app/Recording.h"
#include "app/RecordingWriter.h"
#include "app/StopSignal.h"
#include "core/Analytics.h"
#include "core/AudioService.h"
#include "core/Engine.h"
#include "core/FrameClock.h"
#include "core/FrameInputSource.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/Random.h"
#include "core/ScriptedInput.h"
#include "platform/AppSystemServices.h"
#include "platform/DialogStack.h"
#include "platform/HeadlessFramePlatform.h"
#include "platform/ServiceActions.h"
#include "platform/ads/AdSandbox.h"
#include "platform/physics/BulletPhysicsWorld.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowFramePlatform.h"

class LogSink;
struct GameContent;

class GameApp final : public FrameInputSource {
public:
    // Opens the saves and the sound output and loads the starting scene. Headless or under a
    // script nobody listens, so no sound device is opened. Errors in content or saves are logged
    // to `sink`; the game starts anyway. With `replay`, the run plays it back: its preferences
    // stand in for the saves (which stay as they are), its frames for the input; the caller
    // takes its seed, scene and network into `options`.
    GameApp(const Options& options, LogSink& sink, const Recording* replay = nullptr);

    // The hash of the content files this build plays, as recordings carry it.
    [[nodiscard]] static std::uint64_t contentHash();

    // --autoplay, or no display and no script: the autoplay player plays.
    [[nodiscard]] bool playsItself() const { return playsItself_; }
    // False when --scene named no scene; the caller reports it.
    [[nodiscard]] bool started() const { return started_; }

    // One frame on the run's clock: fixed headless and under a script, paced to real time
    // otherwise.
    // Under --record the frame's input is written down, and every Recording::kHashEvery frames
    // the state's hash; in a replay the hash is checked against the recording's.
    void runFrame();
    // From now on `player` (the autoplay player) makes each frame's controls and actions, in
    // place of scripts and devices; the frame's length stays the clock's. Nullptr gives them back.
    void setPlayer(FrameInputSource* player) { player_ = player; }
    // The next frame's input: what scripts and the window's devices gave since the last frame,
    // as long as the clock says.
    [[nodiscard]] FrameInput nextInput(const Engine& engine) override;
    // Carries out a script's action at once, as the start of the next frame would; what was
    // wrong when it could not.
    [[nodiscard]] std::optional<std::string> act(const FrameAction& action);
    // Frames of the replay not played yet; 0 in a run that is not a replay.
    [[nodiscard]] std::size_t replayFramesLeft() const;
    // The first frame after which the state's hash differed from the replay's recording.
    [[nodiscard]] std::optional<std::int64_t> divergedAt() const { return divergedAt_; }
    // Runs frames, stopping early once the game asks to quit.
    void runFrames(std::int64_t count);
    // The game asked to quit, or a stop signal came; the loop ends the run after the current
    // frame.
    [[nodiscard]] bool quitRequested() const {
        return system_.quitRequested() || StopSignal::received();
    }
    // The app-quit step, then a last try at saves the disk refused; the run ends after it.
    void quit() {
        engine_->quit();
        prefs_->flush();
    }

    // The length of a frame: exact on the fixed clock, the pace on the real one.
    [[nodiscard]] std::int64_t frameNanos() const { return frameNanos_; }
    [[nodiscard]] Engine& engine() { return *engine_; }
    [[nodiscard]] const GameContent& content() const { return *content_; }
    [[nodiscard]] PreferenceStore& prefs() { return *prefs_; }
    // The stick and presses scripts give the next frame.
    [[nodiscard]] ScriptedInput& input() { return input_; }
    [[nodiscard]] Log& log() { return log_; }
    [[nodiscard]] AudioService& audio() { return *audio_; }
    [[nodiscard]] DialogStack& dialogs() { return dialogs_; }
    [[nodiscard]] AppSystemServices& system() { return system_; }
    [[nodiscard]] AdSandbox& ads() { return ads_; }
    // The window's frame phases, or nullptr in a run without a window.
    [[nodiscard]] WindowFramePlatform* window() { return windowFrame_.get(); }
    // Writes the current frame to `file` as PNG; why not, without a window or when the file
    // cannot be written to its last byte. The caller says it, in one line.
    [[nodiscard]] std::optional<std::string> screenshot(const std::filesystem::path& file);

private:
    [[nodiscard]] std::unique_ptr<PreferenceStore> openPreferences(const Recording* replay);

    Log log_;
    std::shared_ptr<const GameContent> content_;
    std::optional<std::filesystem::path> dataDir_;
    std::unique_ptr<PreferenceStore> prefs_;
    ScriptedInput input_;
    Random random_;
    // Declared before the engine: sources may still hold voices while the engine goes.
    std::unique_ptr<AudioService> audio_;
    BulletPhysicsWorld physics_;
    DialogStack dialogs_;
    std::unique_ptr<Analytics> analytics_;
    AppSystemServices system_;
    AdSandbox ads_;
    std::unique_ptr<GameWindow> window_;
    ServiceActions actions_{{dialogs_, ads_, system_, *prefs_}};
    HeadlessFramePlatform headlessFrame_{actions_, ads_};
    std::unique_ptr<WindowFramePlatform> windowFrame_;
    FramePlatform* framePlatform_ = &headlessFrame_;
    std::int64_t frameNanos_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RecordingWriter> recorder_;
    bool playsItself_ = false;
    FrameInputSource* player_ = nullptr;
    // Actions scripts carried out since the last frame: the recording gives them to the next.
    std::vector<FrameAction> actedSinceFrame_;
    const Recording* replay_ = nullptr;
    std::size_t replayed_ = 0;
    std::optional<std::int64_t> divergedAt_;
    bool started_ = false;
};
