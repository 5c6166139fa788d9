#pragma once

// A real engine with test doubles for every platform service, stepped by fixed frames.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/BuildList.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/ScriptedInput.h"
#include "tests/NullPlatform.h"

class EngineFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kFrameNanos = 16'667'000;

    EngineFixture() { useBuildList({}); }

    // Replaces the engine with one that has these scenes (none loaded yet).
    void useBuildList(BuildList scenes) {
        engine.reset();
        engine = std::make_unique<Engine>(services(), std::move(scenes));
    }

    void frames(std::int64_t count, std::int64_t frameNanos = kFrameNanos) {
        for (std::int64_t i = 0; i < count; ++i) {
            engine->runFrame(frameNanos);
            input.endFrame();
        }
    }

    // The services the engine is made with; a fixture with doubles of its own overrides this and
    // calls useBuildList again from its constructor.
    virtual Services services() { return nullPlatform.services(prefs, log, input, random); }

    GameObject& object(std::string name = "object") { return engine->createObject(std::move(name)); }

    CaptureLogSink logSink;
    Log log{logSink};
    MemoryPreferenceStore prefs;
    ScriptedInput input;
    Random random{7};
    // Stand-in for the dialog, analytics, system and ad services.
    NullPlatform nullPlatform;
    std::unique_ptr<Engine> engine;
};
