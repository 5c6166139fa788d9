#pragma once

// The platform's phases of a frame, around the engine's own: the window draws, headless runs
// draw nothing; both carry out the frame input's actions on the platform's services. Input
// itself comes from a FrameInputSource. Engine::runFrame calls these in this order.

#include <cstdint>
#include <optional>
#include <string>

#include "core/FrameInput.h"

class FramePlatform {
public:
    virtual ~FramePlatform() = default;

    // Carries out an action on the services (a dialog's answer, an ad's end, the network, a
    // preference); what was wrong when it could not.
    [[nodiscard]] virtual std::optional<std::string> apply(const FrameAction& action) = 0;
    // Services answer on real time, whatever the game's time scale (ad callbacks land here).
    virtual void deliverAnswers(std::int64_t unscaledNanos) = 0;
    // Draws what the scene holds after its frame.
    virtual void render() = 0;
    // The frame is over: the window shows its picture.
    virtual void endFrame() = 0;
};
