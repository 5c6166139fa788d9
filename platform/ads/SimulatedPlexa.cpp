#include "platform/ads/SimulatedPlexa.h"

#include <cmath>
#include <limits>

#include "platform/ads/AdStage.h"

namespace {

std::int64_t latencyNanos(const AdStage& stage) {
    return std::llround(stage.config().network(AdNetworkId::Plexa).latencySeconds * 1e9);
}

PlexaShowResult toShowResult(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Finished: return PlexaShowResult::Finished;
        case AdOutcome::Skipped: return PlexaShowResult::Skipped;
        case AdOutcome::Failed: break;
    }
    return PlexaShowResult::Failed;
}

}  // namespace

// Content stays tied to the placement it came from: showing it later shows whatever that
// placement has then.
class SimulatedPlexa::Content final : public PlexaPlacementContent {
public:
    Content(SimulatedPlexa& sdk, std::string placement) : sdk_(sdk), placement_(std::move(placement)) {}

    [[nodiscard]] PlexaContentKind kind() const override { return PlexaContentKind::ShowAd; }
    void show(FinishCallback finished) override { sdk_.show(placement_, std::move(finished)); }

private:
    SimulatedPlexa& sdk_;
    std::string placement_;
};

void SimulatedPlexa::initialize(const std::string& gameId, bool testMode) {
    stage_.record("plexa.initialize " + gameId + (testMode ? " test" : ""));
    initialized_ = true;
    testMode_ = testMode;
    initialisedAt_ = stage_.now();
    reloadingUntil_.clear();
}

std::int64_t SimulatedPlexa::readyAt(const std::string& placement) const {
    const auto reloading = reloadingUntil_.find(placement);
    if (reloading != reloadingUntil_.end()) return reloading->second;
    return initialisedAt_ + latencyNanos(stage_);
}

bool SimulatedPlexa::isReady(const std::string& placement) const {
    return initialized_ && stage_.filled(AdNetworkId::Plexa) && stage_.now() >= readyAt(placement);
}

std::shared_ptr<PlexaPlacementContent> SimulatedPlexa::placementContent(const std::string& placement) {
    stage_.record("plexa.placementContent " + placement);
    if (!isReady(placement)) return nullptr;
    return std::make_shared<Content>(*this, placement);
}

void SimulatedPlexa::show(const std::string& placement, PlexaPlacementContent::FinishCallback finished) {
    stage_.record("plexa.show " + placement);
    const auto report = [finished](PlexaShowResult result) {
        if (finished) finished(result);
    };
    const auto closed = [this, placement, report](AdOutcome outcome) {
        reloadingUntil_[placement] = stage_.now() + latencyNanos(stage_);
        report(toShowResult(outcome));
    };
    if (!isReady(placement) || !stage_.open({AdNetworkId::Plexa, "Plexa " + placement, closed})) {
        stage_.soon([report] { report(PlexaShowResult::Failed); });
        return;
    }
    reloadingUntil_[placement] = std::numeric_limits<std::int64_t>::max();
}
