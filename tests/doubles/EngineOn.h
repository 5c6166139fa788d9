#pragma once

// A real engine on the services a `Platform` holds, stepped by fixed frames as the app steps it.
// The platform gives services(), an `input` and a `frame`, the stores and recorders every
// platform holds (`prefs`, `random`, `audio`, `analytics`), and is made from the game's log.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/BuildList.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

template <class Platform>
class EngineOn : public ::testing::Test {
protected:
    static constexpr std::int64_t kFrameNanos = 16'667'000;

    EngineOn() { useBuildList({}); }
    ~EngineOn() override = default;

    // Replaces the engine with one that has these scenes (none loaded yet).
    void useBuildList(BuildList scenes) {
        engine.reset();
        engine = std::make_unique<Engine>(services(), std::move(scenes));
    }

    // The services the engine is made with; a fixture with doubles of its own overrides this and
    // calls useBuildList again from its constructor.
    virtual Services services() { return platform.services(); }

    void frames(std::int64_t count, std::int64_t frameNanos = kFrameNanos) {
        platform.input.setFrameNanos(frameNanos);
        for (std::int64_t i = 0; i < count; ++i) engine->runFrame(platform.frame, platform.input);
    }

    // Frames of one physics step each.
    void steps(std::int64_t count) { frames(count, Engine::kPhysicsStepNanos); }

    GameObject& object(std::string name = "object") {
        return engine->createObject(std::move(name));
    }

    CaptureLogSink logSink;
    Log log{logSink};
    Platform platform{log};
    // What every platform holds alike, by the names the tests use.
    decltype(Platform::prefs)& prefs = platform.prefs;
    decltype(Platform::input)& input = platform.input;
    decltype(Platform::random)& random = platform.random;
    decltype(Platform::audio)& audio = platform.audio;
    decltype(Platform::analytics)& analytics = platform.analytics;
    std::unique_ptr<Engine> engine;
};
