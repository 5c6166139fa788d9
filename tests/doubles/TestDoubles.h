#pragma once

// Every service the engine is made with, as the engine's own in-memory forms and doubles: what a
// folder's unit tests run the engine on without the platform. Sounds are recorded, physics moves
// nothing, dialogs and device calls are kept for the test to read, and the game gets the services
// of its own a test gives it.

#include <any>
#include <cstdint>
#include <utility>

#include "core/Log.h"
#include "core/MemoryAnalytics.h"
#include "core/MemoryPreferenceStore.h"
#include "core/Random.h"
#include "core/RecordingAudioService.h"
#include "core/ScriptedInput.h"
#include "core/Services.h"
#include "tests/doubles/CallJournal.h"
#include "tests/doubles/FakeDialogs.h"
#include "tests/doubles/FakeSystem.h"
#include "tests/doubles/RefusingFramePlatform.h"
#include "tests/doubles/ScriptedPhysicsWorld.h"

struct TestDoubles {
    explicit TestDoubles(Log& gameLog, std::uint64_t seed = 7) : log(gameLog), random(seed) {}
    TestDoubles(const TestDoubles&) = delete;
    TestDoubles& operator=(const TestDoubles&) = delete;

    // With `game`, the services of the game's own (its ad networks) that the engine carries.
    [[nodiscard]] Services services(std::any game = {}) {
        return {prefs, log, random, audio, physics, dialogs, analytics, system, std::move(game)};
    }

    Log& log;
    MemoryPreferenceStore prefs;
    ScriptedInput input;
    Random random;
    RecordingAudioService audio;
    ScriptedPhysicsWorld physics;
    CallJournal journal;
    FakeDialogs dialogs{journal};
    MemoryAnalytics analytics;
    FakeSystem system;
    RefusingFramePlatform frame;
};
