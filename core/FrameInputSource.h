#pragma once

// Makes each frame's input: the window from its devices, a script from its commands, the
// autoplay player from what it sees, a replay from its file. The engine asks once a frame,
// before anything of that frame has run, so the engine it is shown is as the last frame left it.

#include "core/FrameInput.h"

class Engine;

class FrameInputSource {
public:
    virtual ~FrameInputSource() = default;
    [[nodiscard]] virtual FrameInput nextInput(const Engine& engine) = 0;
};
