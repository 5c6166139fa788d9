#pragma once

// The on-screen movement stick and roll button of a gameplay scene. They show while the scene's
// gameplay controls panel ("buttons1", the move and roll area) is on screen, and are drawn
// instead of it: the stick in its place, the roll button in the opposite corner. Each finger
// (and the mouse) is a pointer of its own, so one thumb can hold the stick while the other rolls.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/UiLayout.h"

class GameObject;
class UiPainter;

class TouchControls {
public:
    enum class Press { None, Stick, Roll };
    // A finger's id, or kMouse.
    using Pointer = std::int64_t;
    static constexpr Pointer kMouse = -1;

    // Places the controls for this frame's screen.
    void layOut(const std::vector<UiItem>& items, glm::vec2 window);
    // Whether `item` is the panel or part of it, which the controls are drawn instead of.
    [[nodiscard]] bool replaces(const UiItem& item) const;

    // A press at `point`: grabs the stick, taps the roll button, or neither. The stick follows
    // the pointer that grabbed it until that one lets go.
    [[nodiscard]] Press press(glm::vec2 point, Pointer pointer);
    void drag(glm::vec2 point, Pointer pointer);
    void release(Pointer pointer);
    // The stick's position, each axis -1 to 1 (+y up), while it is held.
    [[nodiscard]] std::optional<glm::vec2> stick() const;

    void paint(UiPainter& painter) const;

    // Whether the controls are on this frame's screen, and where.
    [[nodiscard]] bool shown() const { return panel_ != nullptr; }
    [[nodiscard]] const PixelBox& stickBox() const { return stickBox_; }
    [[nodiscard]] const PixelBox& rollBox() const { return rollBox_; }

private:
    PixelBox stickBox_;
    PixelBox rollBox_;
    const GameObject* panel_ = nullptr;
    std::optional<Pointer> holder_;
    glm::vec2 knob_{0.0f};  // offset from the stick's centre, in pixels
};
