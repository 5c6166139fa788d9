#pragma once

// Small helpers for laying out scene widgets on a 1280 x 720 canvas.

#include <string>

#include "core/ui/Button.h"
#include "core/ui/UiRect.h"

class Engine;
class GameObject;
class TextLabel;

// A rectangle `offset` from the middle of its parent.
[[nodiscard]] inline UiRect centred(glm::vec2 offset, glm::vec2 size) {
    return {{0.5f, 0.5f}, offset, size};
}

// An empty object holding other widgets, e.g. a dialog or a screen.
GameObject& addPanel(Engine& engine, GameObject& parent, std::string name, const UiRect& rect);
TextLabel& addLabel(Engine& engine, GameObject& parent, std::string name, const UiRect& rect,
                    std::string text);
// A button with its caption drawn by a child label.
Button& addButton(Engine& engine, GameObject& parent, std::string name, const UiRect& rect,
                  std::string caption, Button::Operation operation);
