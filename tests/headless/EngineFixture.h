#pragma once

// A real engine on the headless platform services, stepped by fixed frames as the app steps it.

#include "platform/HeadlessPlatform.h"
#include "tests/doubles/EngineOn.h"

class EngineFixture : public EngineOn<HeadlessPlatform> {
protected:
    BulletPhysicsWorld& physics = platform.physics;
    DialogStack& dialogs = platform.dialogs;
    AppSystemServices& system = platform.system;
    CaptureLogSink& adLogSink = platform.adLogSink;
    AdSandbox& ads = platform.ads;
};
