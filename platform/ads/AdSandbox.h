#pragma once

// The five simulated ad networks the game talks to, on one shared stage. The app pumps it once
// per frame with the frame's real (unscaled) duration; every load result, callback and event
// arrives during a pump, a frame or more after the call that caused it. A shown ad covers the
// game until it is ended (finishShownAd) or two seconds of real time have passed.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdSandboxConfig.h"
#include "platform/ads/AdStage.h"
#include "platform/ads/SimulatedAdColony.h"
#include "platform/ads/SimulatedAdmob.h"
#include "platform/ads/SimulatedChartboost.h"
#include "platform/ads/SimulatedFacebook.h"
#include "platform/ads/SimulatedPlexa.h"
#include "services/ads/AdNetworks.h"

class Log;

class AdSandbox {
public:
    using ShownAd = AdStage::ShownAd;

    // Info lines about shown ads go to `log`.
    AdSandbox(AdSandboxConfig config, Log& log) : stage_(std::move(config), log) {}
    AdSandbox(const AdSandbox&) = delete;
    AdSandbox& operator=(const AdSandbox&) = delete;

    // Once per frame, before the engine's frame.
    void pump(std::int64_t unscaledNanos) { stage_.pump(unscaledNanos); }

    // What the game reaches through its services.
    [[nodiscard]] AdNetworks networks() {
        return {admob_, plexa_, facebook_, adColony_, chartboost_};
    }

    // Takes effect at each ad's next answer or readiness test, loaded and loading ads alike.
    void setFill(AdNetworkId network, AdFill fill) { stage_.setFill(network, fill); }
    [[nodiscard]] AdFill fill(AdNetworkId network) const { return stage_.fill(network); }

    // The ad covering the game, or nullptr.
    [[nodiscard]] const ShownAd* shownAd() const { return stage_.shownAd(); }
    // Ends the shown ad with `outcome` at the next pump; false when none is showing (or it is
    // already ending).
    [[nodiscard]] bool finishShownAd(AdOutcome outcome) { return stage_.finishShownAd(outcome); }

    // Every call the game made to the networks, in order, e.g. "admob.load <unit>".
    [[nodiscard]] const std::vector<std::string>& calls() const { return stage_.calls(); }

    [[nodiscard]] SimulatedAdmob& admob() { return admob_; }
    [[nodiscard]] SimulatedPlexa& plexa() { return plexa_; }
    [[nodiscard]] SimulatedFacebook& facebook() { return facebook_; }
    [[nodiscard]] SimulatedAdColony& adColony() { return adColony_; }
    [[nodiscard]] SimulatedChartboost& chartboost() { return chartboost_; }

private:
    AdStage stage_;
    SimulatedAdmob admob_{stage_};
    SimulatedPlexa plexa_{stage_};
    SimulatedFacebook facebook_{stage_};
    SimulatedAdColony adColony_{stage_};
    SimulatedChartboost chartboost_{stage_};
};
