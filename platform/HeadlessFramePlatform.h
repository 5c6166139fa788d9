#pragma once

// The frame phases of a run without a window: nothing is drawn, the simulated ad networks
// answer, the services carry out the frame's actions.

#include "core/FramePlatform.h"
#include "platform/ServiceActions.h"
#include "platform/ads/AdSandbox.h"

class HeadlessFramePlatform final : public FramePlatform {
public:
    HeadlessFramePlatform(ServiceActions& actions, AdSandbox& ads) : actions_(actions), ads_(ads) {}

    [[nodiscard]] std::optional<std::string> apply(const FrameAction& action) override {
        return actions_.apply(action);
    }
    void deliverAnswers(std::int64_t unscaledNanos) override { ads_.pump(unscaledNanos); }
    void render() override {}
    void endFrame() override {}

private:
    ServiceActions& actions_;
    AdSandbox& ads_;
};
