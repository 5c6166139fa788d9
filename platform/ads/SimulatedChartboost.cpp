/*
 * Keeps one small cache per kind of ad, keyed by location, and runs interstitials and rewarded
 * videos through the same three methods. A location is absent, Loading or Ready: cache adds it,
 * the delayed answer makes it Ready or removes it, and show removes it once the ad opens. The
 * kind's rewarded flag decides whether closing raises events.
 */
#include "platform/ads/SimulatedChartboost.h"

#include "platform/ads/AdStage.h"

void SimulatedChartboost::cache(Kind& kind, const std::string& location) {
    stage_.record(std::string("chartboost.cache ") + kind.name + " " + location);
    // Already cached or on its way: the SDK ignores the request.
    if (!kind.locations.try_emplace(location, Cache::Loading).second) return;
    // The location is copied because the caller's string may be gone by then, while this and kind
    // are held by reference, so the object must outlive its queued answers.
    stage_.afterLatency(AdNetworkId::Chartboost, [this, &kind, location] {
        const auto entry = kind.locations.find(location);
        if (entry == kind.locations.end() || entry->second != Cache::Loading) return;
        if (stage_.filled(AdNetworkId::Chartboost)) {
            entry->second = Cache::Ready;
        } else {
            // Removing the entry lets a later cache call ask again; left as Loading, it would
            // block every further request for this location.
            kind.locations.erase(entry);
        }
    });
}

bool SimulatedChartboost::cached(const Kind& kind, const std::string& location) const {
    const auto entry = kind.locations.find(location);
    return entry != kind.locations.end() && entry->second == Cache::Ready &&
           stage_.filled(AdNetworkId::Chartboost);
}

void SimulatedChartboost::show(Kind& kind, const std::string& location) {
    stage_.record(std::string("chartboost.show ") + kind.name + " " + location);
    if (!cached(kind, location)) return;
    const bool rewarded = kind.rewarded;
    // Runs when the ad closes. Completed is raised before dismissed, and only for Finished; a
    // skipped rewarded video raises dismissed alone, and an interstitial raises neither.
    const auto closed = [this, rewarded, location](AdOutcome outcome) {
        if (rewarded && outcome == AdOutcome::Finished) {
            onRewardedVideoCompleted.raise(
                location, stage_.config().network(AdNetworkId::Chartboost).rewardAmount);
        }
        if (rewarded) onRewardedVideoDismissed.raise(location);
    };
    const std::string description = std::string("Chartboost ") + kind.name + " at " + location;
    // If the stage does not open the ad, the location stays Ready for another try.
    if (stage_.open({AdNetworkId::Chartboost, description, closed})) kind.locations.erase(location);
}
