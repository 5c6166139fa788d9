#pragma once

// Chartboost as the game uses it: interstitials and rewarded videos cached, tested and shown per
// named location ("Default", "Main Menu", ...). A rewarded video watched to its end raises
// onRewardedVideoCompleted (location, reward amount) on the main loop.

#include <string>

#include "core/Event.h"

class ChartboostSdk {
public:
    virtual ~ChartboostSdk() = default;

    virtual void cacheInterstitial(const std::string& location) = 0;
    [[nodiscard]] virtual bool hasInterstitial(const std::string& location) const = 0;
    virtual void showInterstitial(const std::string& location) = 0;

    virtual void cacheRewardedVideo(const std::string& location) = 0;
    [[nodiscard]] virtual bool hasRewardedVideo(const std::string& location) const = 0;
    virtual void showRewardedVideo(const std::string& location) = 0;

    Event<std::string, int> onRewardedVideoCompleted;
    // A rewarded video closed at a location, watched to its end or not (after its completion).
    Event<std::string> onRewardedVideoDismissed;
};
