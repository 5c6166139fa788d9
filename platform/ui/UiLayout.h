#pragma once

// Where the widgets of every visible canvas land in a window, in the order they are drawn:
// camera canvases first, then overlay canvases, each in hierarchy order, so a later widget
// covers an earlier one. The same list answers which button a press at a point reaches.

#include <glm/vec2.hpp>
#include <span>
#include <vector>

class Button;
class Canvas;
class Engine;
class GameObject;
class Widget;

// A rectangle in window pixels, from its top-left corner.
struct PixelBox {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    [[nodiscard]] bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x &&
               point.y < min.y + size.y;
    }
    [[nodiscard]] glm::vec2 centre() const { return min + size * 0.5f; }
};

struct UiItem {
    const Widget* widget;
    PixelBox box;
    // Pixels per reference unit of the widget's canvas.
    float scale;
    const Canvas* canvas;
};

// The laid-out items split where the camera canvases' end and the overlay canvases' begin.
struct CanvasLayers {
    std::span<const UiItem> camera;
    std::span<const UiItem> overlay;
};

// `window` is the window's size in pixels.
[[nodiscard]] std::vector<UiItem> layOutCanvases(const Engine& engine, glm::vec2 window);
[[nodiscard]] CanvasLayers splitByRenderMode(const std::vector<UiItem>& items);

// The button a press at `point` reaches: that of the topmost widget under it, when the widget is
// the button or drawn as part of it (its caption). Anything else on top (a panel) catches the
// press, so nothing is pressed.
[[nodiscard]] const Button* buttonAt(const std::vector<UiItem>& items, glm::vec2 point);
