#pragma once

// Everything one frame's input can do, as a plain value: how long the frame is, where the stick
// points, whether back or roll went down, and the actions taken on what the screen shows. The
// window, scenario scripts, the autoplay player and a replayed recording all make these; the
// engine applies one at a single point of its frame, so a recording of them plays back exactly.
// Pointer hits are already resolved to what they pressed: a recording holds meanings, not pixels.

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

struct FrameAction {
    enum class Kind {
        // Presses the button at object path `target` (as the scripts name objects).
        PressButton,
        // Presses the top dialog's button labelled `target`.
        AnswerDialog,
        // Dismisses the top dialog (the back key on it).
        DismissDialog,
        // The shown ad's close button: it ends as skipped.
        CloseAd,
        // Ends the shown ad with outcome `target`: finished, skipped or failed.
        FinishAd,
        // Makes the network reachable (`target` "on") or not ("off").
        SetNetwork,
        // Gives ad network `target` (admob, plexa, ...) fill `value` (ready or empty).
        SetAdFill,
        // Writes preference `target`: `value` is an int, or a float when it holds a '.'.
        WritePreference,
        // Loads scene `target` (a name or a build index) at the end of the frame.
        LoadScene,
    };

    Kind kind = Kind::PressButton;
    std::string target;
    std::string value;

    bool operator==(const FrameAction&) const = default;
};

struct FrameInput {
    // Real (unscaled) length of the frame.
    std::int64_t frameNanos = 0;
    // The movement stick in the world's ground axes: x along world x, y along world z; length at
    // most 1.
    glm::vec2 stick{0.0f};
    // The back key (Escape) went down this frame.
    bool back = false;
    // The roll control went down this frame.
    bool roll = false;
    // Applied in order, after the frame's time has advanced.
    std::vector<FrameAction> actions;

    bool operator==(const FrameInput&) const = default;
};
