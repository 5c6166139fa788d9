#pragma once

// The platform services the game reaches through the engine. The engine does not own them.

#include <any>

class Analytics;
class AudioService;
class Log;
class NativeDialogs;
class PhysicsWorld;
class PreferenceStore;
class Random;
class SystemServices;

struct Services {
    PreferenceStore& prefs;
    Log& log;
    Random& random;
    AudioService& audio;
    PhysicsWorld& physics;
    NativeDialogs& dialogs;
    Analytics& analytics;
    SystemServices& system;
    // What the game itself needs beside these (its ad networks): the engine carries it for the
    // game without knowing what it is.
    std::any game;
};
