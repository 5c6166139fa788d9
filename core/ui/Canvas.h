#pragma once

// The root of a screen's widgets. Overlay canvases are drawn over the scene; camera canvases
// are drawn in front of the scene camera, as part of the picture: a plane `planeDistance` ahead of
// it, so what stands nearer shows over the widgets and what lies beyond is covered by them.

#include <glm/vec2.hpp>

#include "core/Component.h"

enum class CanvasRenderMode { Overlay, Camera };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
    // Widget rectangles are laid out in this resolution and scaled to the window.
    glm::vec2 referenceSize{1280.0f, 720.0f};
    // Metres from the camera to a camera canvas's plane.
    float planeDistance = 100.0f;
};
