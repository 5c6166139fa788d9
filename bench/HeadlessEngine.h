#pragma once

// An engine with no scenes on the headless platform, stepped by fixed frames: what the engine's
// side of a benchmark builds its objects in.

#include <cstdint>

#include "core/BuildList.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "platform/HeadlessPlatform.h"

class HeadlessEngine {
public:
    // One physics step a frame unless told otherwise.
    explicit HeadlessEngine(std::int64_t frameNanos = Engine::kPhysicsStepNanos) {
        platform_.input.setFrameNanos(frameNanos);
    }

    void frame() { engine_.runFrame(platform_.frame, platform_.input); }

    [[nodiscard]] Engine& engine() { return engine_; }
    [[nodiscard]] const Engine& engine() const { return engine_; }
    [[nodiscard]] const BulletPhysicsWorld& physics() const { return platform_.physics; }

private:
    CaptureLogSink sink_;
    Log log_{sink_};
    HeadlessPlatform platform_{log_};
    Engine engine_{platform_.services(), BuildList{}};
};
