#pragma once

// The frame phases without a platform: nothing is drawn, no service answers, and an action
// meant for the platform's services is refused.

#include "core/FramePlatform.h"

class RefusingFramePlatform final : public FramePlatform {
public:
    [[nodiscard]] std::optional<std::string> apply(const FrameAction& /*action*/) override {
        return "no platform services to carry it out";
    }
    void deliverAnswers(std::int64_t /*unscaledNanos*/) override {}
    void render() override {}
    void endFrame() override {}
};
