#pragma once

// AdMob on the ad stage: each interstitial object loads once; it reports loaded after the
// network's latency when the network is filled, and never while it is empty. Showing it covers
// the game; a shown interstitial is used up.

#include "services/ads/AdmobSdk.h"

class AdStage;

class SimulatedAdmob final : public AdmobSdk {
public:
    explicit SimulatedAdmob(AdStage& stage) : stage_(stage) {}
    SimulatedAdmob(const SimulatedAdmob&) = delete;
    SimulatedAdmob& operator=(const SimulatedAdmob&) = delete;

    [[nodiscard]] std::shared_ptr<AdmobInterstitial> createInterstitial(
        const std::string& adUnitId) override;

private:
    AdStage& stage_;
};
