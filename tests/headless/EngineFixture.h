#pragma once

// A real engine on the headless platform services, stepped by fixed frames as the app steps it.

#include "platform/HeadlessPlatform.h"
#include "tests/doubles/EngineOn.h"

class EngineFixture : public EngineOn<HeadlessPlatform> {
protected:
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
};
