#pragma once

// One run of the game: the platform services, the engine and the game's scenes, wired together.
// The loops, the script runner and the end-to-end tests drive it frame by frame.

#include <cstdint>
#include <memory>

#include "app/Options.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/Random.h"
#include "platform/ScriptedInput.h"
#include "tests/NullPlatform.h"

class LogSink;

class GameApp {
public:
    // Opens the saves and loads the starting scene. Errors in content or saves are logged to
    // `sink`; the game starts anyway.
    GameApp(const Options& options, LogSink& sink);

    // False when --scene named no scene; the caller reports it.
    [[nodiscard]] bool started() const { return started_; }

    void runFrame(std::int64_t unscaledNanos);
    // Runs frames of the fixed headless duration.
    void runFrames(std::int64_t count);
    // The app-quit step; the run ends after it.
    void quit() { engine_->quit(); }

    [[nodiscard]] std::int64_t frameNanos() const { return frameNanos_; }
    [[nodiscard]] Engine& engine() { return *engine_; }
    [[nodiscard]] PreferenceStore& prefs() { return *prefs_; }
    [[nodiscard]] ScriptedInput& input() { return input_; }
    [[nodiscard]] Log& log() { return log_; }

private:
    Log log_;
    std::unique_ptr<PreferenceStore> prefs_;
    ScriptedInput input_;
    Random random_;
    // Stand-in for the dialog, analytics, system and ad services until their adapters are wired.
    NullPlatform platform_;
    std::unique_ptr<Engine> engine_;
    std::int64_t frameNanos_;
    bool started_ = false;
};
