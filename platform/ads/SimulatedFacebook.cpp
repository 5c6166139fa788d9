/*
 * Simulates Facebook interstitials that report back through callbacks instead of being polled.
 * Each load queues one answer on the shared stage, which sets the state and then calls loaded or
 * failed; a successful show queues the impression. Unlike an object that loads once, this one can
 * load again after it has loaded, failed or been used.
 */
#include "platform/ads/SimulatedFacebook.h"

#include "platform/ads/AdStage.h"

namespace {

class Interstitial final : public FacebookInterstitial,
                           public std::enable_shared_from_this<Interstitial> {
public:
    Interstitial(AdStage& stage, std::string placementId)
        : stage_(stage), placementId_(std::move(placementId)) {}

    void setCallbacks(FacebookInterstitialCallbacks callbacks) override {
        // Replaces the whole set. Callbacks are looked up when an answer arrives, so those set
        // after load but before its answer are still called.
        callbacks_ = std::move(callbacks);
    }

    void load() override {
        stage_.record("facebook.load " + placementId_);
        // Only a load in progress blocks another. Loading again from Loaded puts the ad back to
        // Loading, so it cannot be shown until the new answer comes.
        if (state_ == State::Loading) return;
        state_ = State::Loading;
        // A dropped object hears nothing more, as with the real SDK once it is disposed.
        stage_.afterLatency(AdNetworkId::Facebook, [self = weak_from_this()] {
            // The locked pointer keeps the ad alive through its callback, even if the callback
            // drops the last outside reference.
            const auto ad = self.lock();
            if (!ad) return;
            if (ad->stage_.filled(AdNetworkId::Facebook)) {
                // The state changes before the callback runs, so the callback can call show at
                // once and find the ad loaded.
                ad->state_ = State::Loaded;
                if (ad->callbacks_.loaded) ad->callbacks_.loaded();
            } else {
                ad->state_ = State::Failed;
                if (ad->callbacks_.failed) ad->callbacks_.failed(SimulatedFacebook::kNoFillError);
            }
        });
    }

    void show() override {
        stage_.record("facebook.show " + placementId_);
        if (state_ != State::Loaded || !stage_.filled(AdNetworkId::Facebook)) return;
        if (!stage_.open({AdNetworkId::Facebook, "Facebook interstitial " + placementId_, nullptr}))
            return;
        state_ = State::Used;
        // The impression is queued rather than called from inside show, and is lost if the ad has
        // been dropped by then.
        stage_.soon([self = weak_from_this()] {
            const auto ad = self.lock();
            if (ad && ad->callbacks_.impressionLogged) ad->callbacks_.impressionLogged();
        });
    }

private:
    enum class State { New, Loading, Loaded, Failed, Used };

    AdStage& stage_;
    std::string placementId_;
    FacebookInterstitialCallbacks callbacks_;
    State state_ = State::New;
};

}  // namespace

std::shared_ptr<FacebookInterstitial> SimulatedFacebook::createInterstitial(
    const std::string& placementId) {
    stage_.record("facebook.createInterstitial " + placementId);
    return std::make_shared<Interstitial>(stage_, placementId);
}
