#pragma once

// An ad sandbox of its own, pumped in frames of 1/60 s as the app does.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "platform/ads/AdSandbox.h"

class SandboxFixture : public testing::Test {
public:
    static constexpr std::int64_t kFrameNanos = 16'666'667;

    // Every network filled, with this latency and outcome.
    void useSandbox(double latencySeconds, AdOutcome outcome = AdOutcome::Finished) {
        AdSandboxConfig config;
        for (AdNetworkBehaviour& network : config.networks) {
            network.latencySeconds = latencySeconds;
            network.outcome = outcome;
        }
        config.adColonyRewardedZones = {kRewardedZone};
        sandbox = std::make_unique<AdSandbox>(config, log);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) sandbox->pump(kFrameNanos);
    }
    // Enough frames to cover `seconds`.
    void seconds(double seconds) {
        frames(static_cast<int>(std::ceil(seconds * 1e9 / kFrameNanos)));
    }

    static constexpr const char* kVideoZone = "zone-video";
    static constexpr const char* kRewardedZone = "zone-rewarded";

    void configureAdColony() {
        sandbox->adColony().configure("app-id", AdColonyAppOptions{}, {kVideoZone, kRewardedZone});
    }

    CaptureLogSink sink;
    Log log{sink};
    std::unique_ptr<AdSandbox> sandbox;
};
