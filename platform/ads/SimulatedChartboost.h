#pragma once

// Chartboost on the ad stage: interstitials and rewarded videos are cached per named location.
// A cache request is ready after the network's latency when the network is filled, and leaves
// nothing cached when it is empty. Showing uses the cached ad up; a rewarded video watched to the
// end raises the completed event when it closes.

#include <map>
#include <string>

#include "services/ads/ChartboostSdk.h"

class AdStage;

class SimulatedChartboost final : public ChartboostSdk {
public:
    explicit SimulatedChartboost(AdStage& stage) : stage_(stage) {}
    SimulatedChartboost(const SimulatedChartboost&) = delete;
    SimulatedChartboost& operator=(const SimulatedChartboost&) = delete;

    void cacheInterstitial(const std::string& location) override {
        cache(interstitials_, location);
    }
    [[nodiscard]] bool hasInterstitial(const std::string& location) const override {
        return cached(interstitials_, location);
    }
    void showInterstitial(const std::string& location) override { show(interstitials_, location); }

    void cacheRewardedVideo(const std::string& location) override {
        cache(rewardedVideos_, location);
    }
    [[nodiscard]] bool hasRewardedVideo(const std::string& location) const override {
        return cached(rewardedVideos_, location);
    }
    void showRewardedVideo(const std::string& location) override {
        show(rewardedVideos_, location);
    }

private:
    enum class Cache { Loading, Ready };
    struct Kind {
        const char* name;
        bool rewarded;
        std::map<std::string, Cache, std::less<>> locations;
    };

    void cache(Kind& kind, const std::string& location);
    [[nodiscard]] bool cached(const Kind& kind, const std::string& location) const;
    void show(Kind& kind, const std::string& location);

    AdStage& stage_;
    Kind interstitials_{"interstitial", false, {}};
    Kind rewardedVideos_{"rewarded video", true, {}};
};
