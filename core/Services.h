#pragma once

// The platform services the game reaches through the engine. The engine does not own them.

class AudioService;
class InputSource;
class Log;
class PhysicsWorld;
class PreferenceStore;
class Random;

struct Services {
    PreferenceStore& prefs;
    Log& log;
    InputSource& input;
    Random& random;
    AudioService& audio;
    PhysicsWorld& physics;
};
