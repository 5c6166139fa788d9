#pragma once

// Every platform service in its headless form, owned in one place: what tests and benchmarks run
// the engine on. Audio is recorded, physics is the real world, the ad networks run on the
// built-in sandbox settings (every network filled, half a second to load, shown ads watched to
// the end) and write their own lines to adLogSink, so the game's log holds only the game's lines.

#include <cstdint>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "core/MemoryAnalytics.h"
#include "core/MemoryPreferenceStore.h"
#include "core/Random.h"
#include "core/RecordingAudioService.h"
#include "core/ScriptedInput.h"
#include "core/Services.h"
#include "platform/AppSystemServices.h"
#include "platform/DialogStack.h"
#include "platform/HeadlessFramePlatform.h"
#include "platform/ServiceActions.h"
#include "platform/ads/AdSandbox.h"
#include "platform/physics/BulletPhysicsWorld.h"
#include "services/GameServices.h"

struct HeadlessPlatform {
    static constexpr const char* kAppIdentifier = "com.example.bulletguard";

    explicit HeadlessPlatform(Log& gameLog, std::uint64_t seed = 7)
        : log(gameLog),
          random(seed),
          system(kAppIdentifier, true, AppSystemServices::Addresses::Logged, gameLog) {}
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    [[nodiscard]] Services services() {
        const GameServices game{ads.networks()};
        return {prefs, log, random, audio, physics, dialogs, analytics, system, game};
    }

    Log& log;
    MemoryPreferenceStore prefs;
    ScriptedInput input;
    Random random;
    RecordingAudioService audio;
    BulletPhysicsWorld physics;
    DialogStack dialogs;
    MemoryAnalytics analytics;
    AppSystemServices system;
    CaptureLogSink adLogSink;
    Log adLog{adLogSink};
    AdSandbox ads{AdSandboxConfig{}, adLog};
    ServiceActions actions{{dialogs, ads, system, prefs}};
    // The phases the engine's frame runs around its own, as the app's headless runs do.
    HeadlessFramePlatform frame{actions, ads};
};
