/*
 * Simulates an ad network whose placements refill themselves after each showing. Initialising
 * starts a wait that makes placements ready; showing one puts it in reloading_ until a further
 * wait after it closes. Both waits carry the generation they began in, so an answer from before a
 * newer initialise changes nothing. Content objects hold only a placement name and call back into
 * the SDK to show it.
 */
#include "platform/ads/SimulatedPlexa.h"

#include "platform/ads/AdStage.h"

namespace {

PlexaShowResult toShowResult(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Finished:
            return PlexaShowResult::Finished;
        case AdOutcome::Skipped:
            return PlexaShowResult::Skipped;
        case AdOutcome::Failed:
            // Leaves the switch for the shared return below, which also catches a value outside
            // the named outcomes.
            break;
    }
    return PlexaShowResult::Failed;
}

}  // namespace

// Content stays tied to the placement it came from: showing it later shows whatever that
// placement has then.
class SimulatedPlexa::Content final : public PlexaPlacementContent {
public:
    // Holds the SDK by reference, so content must not be used after the SDK is gone.
    Content(SimulatedPlexa& sdk, std::string placement)
        : sdk_(sdk), placement_(std::move(placement)) {}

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
    loaded_ = false;
    reloading_.clear();
    // With two quick calls, the first answer carries 1 and finds generation_ at 2, so only the
    // second sets loaded_.
    stage_.afterLatency(AdNetworkId::Plexa, [this, generation = ++generation_] {
        if (generation == generation_) loaded_ = true;
    });
}

bool SimulatedPlexa::isReady(const std::string& placement) const {
    // Placement names are not checked against a list: one never seen before is ready as soon as
    // the first wait is over and the network is filled.
    return loaded_ && stage_.filled(AdNetworkId::Plexa) && !reloading_.contains(placement);
}

std::shared_ptr<PlexaPlacementContent> SimulatedPlexa::placementContent(
    const std::string& placement) {
    stage_.record("plexa.placementContent " + placement);
    if (!isReady(placement)) return nullptr;
    return std::make_shared<Content>(*this, placement);
}

void SimulatedPlexa::show(const std::string& placement,
                          PlexaPlacementContent::FinishCallback finished) {
    stage_.record("plexa.show " + placement);
    const auto report = [finished](PlexaShowResult result) {
        if (finished) finished(result);
    };
    const auto closed = [this, placement, report](AdOutcome outcome) {
        // The generation is taken when the ad closes, not when it opens. The placement is still in
        // reloading_ when the finish callback runs, so isReady is false there.
        stage_.afterLatency(AdNetworkId::Plexa, [this, placement, generation = generation_] {
            if (generation == generation_) reloading_.erase(placement);
        });
        report(toShowResult(outcome));
    };
    // An unready placement never reaches the stage. In both failing cases the result comes later
    // through the queue, so the caller's callback does not run inside its own show call.
    if (!isReady(placement) || !stage_.open({AdNetworkId::Plexa, "Plexa " + placement, closed})) {
        stage_.soon([report] { report(PlexaShowResult::Failed); });
        return;
    }
    reloading_.insert(placement);
}
