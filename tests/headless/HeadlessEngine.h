#pragma once

// An engine of its own on the headless platform, for a test that runs more than one at a time.

#include <functional>
#include <memory>

#include "core/BuildList.h"
#include "core/CaptureLogSink.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "platform/HeadlessPlatform.h"

struct HeadlessEngine {
    explicit HeadlessEngine(const std::function<BuildList(Log&)>& scenes)
        : engine(std::make_unique<Engine>(platform.services(), scenes(log))) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine->runFrame(platform.frame, platform.input);
    }

    CaptureLogSink sink;
    Log log{sink};
    HeadlessPlatform platform{log};
    std::unique_ptr<Engine> engine;
};
