#pragma once

// The platform's phases of a frame, around the engine's own: the window reads its devices and
// draws; headless runs read nothing and draw nothing. Engine::runFrame calls them in this order.

#include <cstdint>

class FramePlatform {
public:
    virtual ~FramePlatform() = default;

    // Turns this frame's device events into the input the game reads.
    virtual void pollInput() = 0;
    // Services answer on real time, whatever the game's time scale (ad callbacks land here).
    virtual void deliverAnswers(std::int64_t unscaledNanos) = 0;
    // Draws what the scene holds after its frame.
    virtual void render() = 0;
    // Presses last one frame: they are released here.
    virtual void endFrame() = 0;
};
