#pragma once

// The object named "adsManager" that every scene able to start the game brings: an ad manager
// set from the build settings. Only the first one stays; later copies remove themselves.

class AdsManagerHandler;
class Engine;
struct BuildSettings;

AdsManagerHandler& createAdsManager(Engine& engine, const BuildSettings& settings);
