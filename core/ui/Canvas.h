#pragma once

// The root of a screen's widgets. Overlay canvases are drawn over the scene; camera canvases
// are drawn in front of the scene camera, as part of the picture.

#include <glm/vec2.hpp>

#include "core/Component.h"

enum class CanvasRenderMode { Overlay, Camera };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
    // Widget rectangles are laid out in this resolution and scaled to the window.
    glm::vec2 referenceSize{1280.0f, 720.0f};
};
