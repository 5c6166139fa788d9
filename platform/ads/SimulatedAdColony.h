#pragma once

// AdColony on the ad stage. Once configured, a request for one of the configured zones raises
// the interstitial-loaded event after the network's latency when the network is filled, and
// nothing when it is empty (nor for an unknown zone). Each ad object shows once; an ad of a
// rewarded zone watched to the end raises the reward event when it closes. Expiry is not
// simulated: a loaded ad stays usable.

#include <string>
#include <vector>

#include "services/ads/AdColonySdk.h"

class AdStage;

class SimulatedAdColony final : public AdColonySdk {
public:
    // The reward name the reward event carries.
    static constexpr const char* kRewardName = "Reward";

    explicit SimulatedAdColony(AdStage& stage) : stage_(stage) {}
    SimulatedAdColony(const SimulatedAdColony&) = delete;
    SimulatedAdColony& operator=(const SimulatedAdColony&) = delete;

    void configure(const std::string& appId, const AdColonyAppOptions& options,
                   const std::vector<std::string>& zoneIds) override;
    void requestInterstitial(const std::string& zoneId,
                             const std::optional<AdColonyAdOptions>& options) override;
    void show(const std::shared_ptr<AdColonyInterstitial>& ad) override;

    [[nodiscard]] const AdColonyAppOptions& appOptions() const { return options_; }

private:
    class Ad;

    [[nodiscard]] bool configuredZone(const std::string& zoneId) const;
    [[nodiscard]] bool rewardedZone(const std::string& zoneId) const;

    AdStage& stage_;
    AdColonyAppOptions options_;
    std::vector<std::string> zones_;
};
