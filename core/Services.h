#pragma once

// The platform services the game reaches through the engine. The engine does not own them.

#include "core/ads/AdNetworks.h"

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
    AdNetworks ads;
};
