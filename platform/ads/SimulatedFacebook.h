#pragma once

// Facebook Audience Network on the ad stage: an interstitial's load answers after the network's
// latency, through its loaded callback when the network is filled and its failed callback (with
// an error text) when empty. A shown interstitial logs an impression and is used up.

#include "services/ads/FacebookSdk.h"

class AdStage;

class SimulatedFacebook final : public FacebookSdk {
public:
    // The error text of a load that found no ad.
    static constexpr const char* kNoFillError = "No fill";

    explicit SimulatedFacebook(AdStage& stage) : stage_(stage) {}
    SimulatedFacebook(const SimulatedFacebook&) = delete;
    SimulatedFacebook& operator=(const SimulatedFacebook&) = delete;

    [[nodiscard]] std::shared_ptr<FacebookInterstitial> createInterstitial(
        const std::string& placementId) override;

private:
    AdStage& stage_;
};
