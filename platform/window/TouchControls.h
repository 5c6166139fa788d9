#pragma once

// The on-screen movement stick and roll button of a gameplay scene. They show while the scene's
// gameplay controls panel ("buttons1", the move and roll area) is on screen, and are drawn
// instead of it: the stick in its place, the roll button in the opposite corner.

#include <optional>
#include <vector>

#include "platform/ui/UiLayout.h"

class GameObject;
class UiPainter;

class TouchControls {
public:
    enum class Press { None, Stick, Roll };

    // Places the controls for this frame's screen.
    void layOut(const std::vector<UiItem>& items, glm::vec2 window);
    // Whether `item` is the panel or part of it, which the controls are drawn instead of.
    [[nodiscard]] bool replaces(const UiItem& item) const;

    // A press at `point`: grabs the stick, taps the roll button, or neither.
    [[nodiscard]] Press press(glm::vec2 point);
    void drag(glm::vec2 point);
    void release() { held_ = false; }
    // The stick's position, each axis -1 to 1 (+y up), while it is held.
    [[nodiscard]] std::optional<glm::vec2> stick() const;

    void paint(UiPainter& painter) const;

private:
    PixelBox stickBox_;
    PixelBox rollBox_;
    const GameObject* panel_ = nullptr;
    bool held_ = false;
    glm::vec2 knob_{0.0f};  // offset from the stick's centre, in pixels
};
