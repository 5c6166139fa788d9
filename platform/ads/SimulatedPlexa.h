#pragma once

// The Plexa ads network on the ad stage. Once initialised, every placement becomes ready after
// the network's latency while the network is filled; a shown placement loads its next ad once the
// shown one closes. A shown ad reports Finished, Skipped or Failed to its finish callback when it
// closes; one that cannot be shown reports Failed at the next pump.

#include <cstdint>
#include <set>
#include <string>

#include "services/ads/PlexaSdk.h"

class AdStage;

class SimulatedPlexa final : public PlexaSdk {
public:
    explicit SimulatedPlexa(AdStage& stage) : stage_(stage) {}
    SimulatedPlexa(const SimulatedPlexa&) = delete;
    SimulatedPlexa& operator=(const SimulatedPlexa&) = delete;

    void initialize(const std::string& gameId, bool testMode) override;
    [[nodiscard]] bool isReady(const std::string& placement) const override;
    [[nodiscard]] std::shared_ptr<PlexaPlacementContent> placementContent(
        const std::string& placement) override;

    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] bool testMode() const { return testMode_; }

private:
    class Content;

    void show(const std::string& placement, PlexaPlacementContent::FinishCallback finished);

    AdStage& stage_;
    bool initialized_ = false;
    bool testMode_ = false;
    // The first ads arrive one latency after initialising.
    bool loaded_ = false;
    // Answers queued before the latest initialise are stale.
    std::uint64_t generation_ = 0;
    // Placements showing an ad or loading the next one.
    std::set<std::string, std::less<>> reloading_;
};
