#pragma once

// A real engine on test doubles of every service, for the tests of a folder that must not reach
// the platform.

#include "tests/doubles/EngineOn.h"
#include "tests/doubles/TestDoubles.h"

class DoublesEngineFixture : public EngineOn<TestDoubles> {
protected:
    ScriptedPhysicsWorld& physics = platform.physics;
    CallJournal& journal = platform.journal;
    FakeDialogs& dialogs = platform.dialogs;
    FakeSystem& system = platform.system;
};
