#pragma once

// The frame phases of a run without a window: input comes from scripts and tests, nothing is
// drawn, the simulated ad networks answer.

#include "core/FramePlatform.h"
#include "platform/ScriptedInput.h"
#include "platform/ads/AdSandbox.h"

class HeadlessFramePlatform final : public FramePlatform {
public:
    HeadlessFramePlatform(ScriptedInput& input, AdSandbox& ads) : input_(input), ads_(ads) {}

    void pollInput() override {}
    void deliverAnswers(std::int64_t unscaledNanos) override { ads_.pump(unscaledNanos); }
    void render() override {}
    void endFrame() override { input_.endFrame(); }

private:
    ScriptedInput& input_;
    AdSandbox& ads_;
};
