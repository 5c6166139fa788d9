#pragma once

// A real engine on the headless platform services, stepped by fixed frames as the app steps it.

#include <gtest/gtest.h>

#include <memory>

#include "core/BuildList.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "platform/HeadlessPlatform.h"

class EngineFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kFrameNanos = 16'667'000;

    EngineFixture() { useBuildList({}); }
    ~EngineFixture() override = default;

    // Replaces the engine with one that has these scenes (none loaded yet).
    void useBuildList(BuildList scenes) {
        engine.reset();
        engine = std::make_unique<Engine>(services(), std::move(scenes));
    }

    // The services the engine is made with; a fixture with doubles of its own overrides this and
    // calls useBuildList again from its constructor.
    virtual Services services() { return platform.services(); }

    void frames(std::int64_t count, std::int64_t frameNanos = kFrameNanos) {
        input.setFrameNanos(frameNanos);
        for (std::int64_t i = 0; i < count; ++i) engine->runFrame(platform.frame, input);
    }

    // Frames of one physics step each.
    void steps(std::int64_t count) { frames(count, Engine::kPhysicsStepNanos); }

    GameObject& object(std::string name = "object") {
        return engine->createObject(std::move(name));
    }

    CaptureLogSink logSink;
    Log log{logSink};
    HeadlessPlatform platform{log};
    MemoryPreferenceStore& prefs = platform.prefs;
    ScriptedInput& input = platform.input;
    Random& random = platform.random;
    RecordingAudioService& audio = platform.audio;
    BulletPhysicsWorld& physics = platform.physics;
    DialogStack& dialogs = platform.dialogs;
    MemoryAnalytics& analytics = platform.analytics;
    AppSystemServices& system = platform.system;
    CaptureLogSink& adLogSink = platform.adLogSink;
    AdSandbox& ads = platform.ads;
    std::unique_ptr<Engine> engine;
};
