#pragma once

#include <glm/vec2.hpp>

// Where a widget sits on its canvas, in the canvas's reference resolution: the anchor is a point
// of the parent rectangle (0,0 bottom left, 1,1 top right), the offset moves the widget's centre
// from it, and the size is the widget's width and height.
struct UiRect {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 size{100.0f, 40.0f};
};
