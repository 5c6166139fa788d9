/*
 * Plays the network's part by recording each call, queuing load answers on the stage and raising
 * events when they fall due. configure() must come first, since requestInterstitial() ignores
 * zones outside the list it stores. The loaded event hands the game an Ad, which show() later
 * takes back and puts on the stage.
 */
#include "platform/ads/SimulatedAdColony.h"

#include <algorithm>

#include "platform/ads/AdStage.h"

// Being private to this class, the type lets show() recognise its own ads by a cast. The `shown`
// flag marks an ad as used up.
class SimulatedAdColony::Ad final : public AdColonyInterstitial {
public:
    explicit Ad(std::string zoneId) : zoneId_(std::move(zoneId)) {}
    [[nodiscard]] std::string zoneId() const override { return zoneId_; }

    bool shown = false;

private:
    std::string zoneId_;
};

void SimulatedAdColony::configure(const std::string& appId, const AdColonyAppOptions& options,
                                  const std::vector<std::string>& zoneIds) {
    std::string call = "adcolony.configure " + appId;
    for (const std::string& zone : zoneIds) call += " " + zone;
    stage_.record(std::move(call));
    options_ = options;
    zones_ = zoneIds;
}

bool SimulatedAdColony::configuredZone(const std::string& zoneId) const {
    return std::ranges::find(zones_, zoneId) != zones_.end();
}

bool SimulatedAdColony::rewardedZone(const std::string& zoneId) const {
    return std::ranges::find(stage_.config().adColonyRewardedZones, zoneId) !=
           stage_.config().adColonyRewardedZones.end();
}

void SimulatedAdColony::requestInterstitial(const std::string& zoneId,
                                            const std::optional<AdColonyAdOptions>& options) {
    stage_.record("adcolony.requestInterstitial " + zoneId + (options ? " with options" : ""));
    if (!configuredZone(zoneId)) return;
    // Fill is tested when the latency has passed, so switching to empty while a load is under way
    // silences it. The zone is captured by copy because the caller's string may be gone by then.
    stage_.afterLatency(AdNetworkId::AdColony, [this, zoneId] {
        if (!stage_.filled(AdNetworkId::AdColony)) return;
        onInterstitialLoaded.raise(std::make_shared<Ad>(zoneId));
    });
}

void SimulatedAdColony::show(const std::shared_ptr<AdColonyInterstitial>& interstitial) {
    stage_.record("adcolony.show " +
                  (interstitial ? interstitial->zoneId() : std::string("nothing")));
    // Only ads this network handed out can be shown, each once.
    const auto ad = std::dynamic_pointer_cast<Ad>(interstitial);
    // The cast gives null for a null pointer as well as for a foreign ad. An ad loaded earlier is
    // also refused while the network is empty.
    if (!ad || ad->shown || !stage_.filled(AdNetworkId::AdColony)) return;
    const std::string zone = ad->zoneId();
    const bool rewarded = rewardedZone(zone);
    // Holding `ad` here keeps it alive until the closed event, even if the game drops its own
    // pointer. The reward is raised before the close.
    const auto closed = [this, zone, rewarded, ad](AdOutcome outcome) {
        if (rewarded && outcome == AdOutcome::Finished) {
            onRewardGranted.raise(zone, true, kRewardName,
                                  stage_.config().network(AdNetworkId::AdColony).rewardAmount);
        }
        onInterstitialClosed.raise(ad);
    };
    const std::string kind = rewarded ? "AdColony rewarded video " : "AdColony interstitial ";
    // The ad is marked only when the stage accepts it, so one refused because another is showing
    // can be tried again.
    if (stage_.open({AdNetworkId::AdColony, kind + zone, closed})) ad->shown = true;
}
