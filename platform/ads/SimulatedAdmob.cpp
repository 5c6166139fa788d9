/*
 * Takes an AdMob interstitial through its life on the ad stage, with no real network behind it.
 * Interstitial objects share the stage with the factory that makes them: load queues an answer
 * there, the answer settles the state, and show opens the ad from the loaded state only. A failed
 * or used object stays so, and another ad needs a new object.
 */
#include "platform/ads/SimulatedAdmob.h"

#include "platform/ads/AdStage.h"

namespace {

class Interstitial final : public AdmobInterstitial,
                           public std::enable_shared_from_this<Interstitial> {
public:
    Interstitial(AdStage& stage, std::string adUnitId)
        : stage_(stage), adUnitId_(std::move(adUnitId)) {}

    void load(const AdmobRequest&) override {
        stage_.record("admob.load " + adUnitId_);
        if (state_ != State::New) return;  // an interstitial object loads one ad only
        state_ = State::Loading;
        // The weak pointer keeps a queued answer from holding a dropped ad alive. Fill is read
        // when the answer arrives, not when load is called.
        stage_.afterLatency(AdNetworkId::Admob, [self = weak_from_this()] {
            if (const auto ad = self.lock()) {
                ad->state_ = ad->stage_.filled(AdNetworkId::Admob) ? State::Loaded : State::Failed;
            }
        });
    }

    [[nodiscard]] bool isLoaded() const override {
        // Fill is checked again here, so a loaded ad stops counting while the network is empty and
        // counts again once it is filled.
        return state_ == State::Loaded && stage_.filled(AdNetworkId::Admob);
    }

    void show() override {
        stage_.record("admob.show " + adUnitId_);
        if (!isLoaded()) return;
        // An ad the stage does not open stays Loaded and can be shown later.
        if (stage_.open({AdNetworkId::Admob, "AdMob interstitial " + adUnitId_, nullptr}))
            state_ = State::Used;
    }

private:
    enum class State { New, Loading, Loaded, Failed, Used };

    AdStage& stage_;
    std::string adUnitId_;
    State state_ = State::New;
};

}  // namespace

std::shared_ptr<AdmobInterstitial> SimulatedAdmob::createInterstitial(const std::string& adUnitId) {
    stage_.record("admob.createInterstitial " + adUnitId);
    // The object must be owned by a shared_ptr: otherwise weak_from_this gives an empty pointer
    // and the load would never be answered.
    return std::make_shared<Interstitial>(stage_, adUnitId);
}
