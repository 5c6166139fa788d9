#pragma once

// A real engine with test doubles for every platform service, stepped by fixed frames. The ad
// networks run on the built-in sandbox settings (every network filled, half a second to load,
// shown ads watched to the end), pumped before each frame as the app does; their own info lines
// go to adLogSink so the game's log holds only the game's lines.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/BuildList.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/AppSystemServices.h"
#include "platform/HeadlessDialogs.h"
#include "platform/MemoryAnalytics.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/ScriptedInput.h"
#include "platform/ads/AdSandbox.h"

class EngineFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kFrameNanos = 16'667'000;

    EngineFixture() { useBuildList({}); }

    // Replaces the engine with one that has these scenes (none loaded yet).
    void useBuildList(BuildList scenes) {
        engine.reset();
        engine = std::make_unique<Engine>(
            Services{prefs, log, input, random, dialogs, analytics, system, ads.networks()},
            std::move(scenes));
    }

    void frames(std::int64_t count, std::int64_t frameNanos = kFrameNanos) {
        for (std::int64_t i = 0; i < count; ++i) {
            ads.pump(frameNanos);
            engine->runFrame(frameNanos);
            input.endFrame();
        }
    }

    GameObject& object(std::string name = "object") { return engine->createObject(std::move(name)); }

    CaptureLogSink logSink;
    Log log{logSink};
    MemoryPreferenceStore prefs;
    ScriptedInput input;
    Random random{7};
    HeadlessDialogs dialogs;
    MemoryAnalytics analytics;
    AppSystemServices system{"com.example.bulletguard", true,
                             AppSystemServices::Addresses::Logged, log};
    CaptureLogSink adLogSink;
    Log adLog{adLogSink};
    AdSandbox ads{AdSandboxConfig{}, adLog};
    std::unique_ptr<Engine> engine;
};
