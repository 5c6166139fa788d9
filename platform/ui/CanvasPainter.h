#pragma once

// Draws the widgets of the canvases as laid out, in order: panels, buttons (lit up under the
// pointer), pictures, fill images and labels in their colours. A panel as large as the window is
// a whole screen (the menu, the store): it only tints the scene, which shows through it.

#include <glm/vec2.hpp>
#include <span>

#include "platform/ui/UiLayout.h"

class Button;
class UiPainter;
struct SceneView;

// Over everything drawn before.
void paintCanvases(UiPainter& painter, std::span<const UiItem> items, glm::vec2 window,
                   const Button* hovered);
// Into the scene seen from `view`, each item on its canvas's plane: behind whatever the scene's
// depth buffer holds nearer than the plane.
void paintCameraCanvases(UiPainter& painter, std::span<const UiItem> items, const SceneView& view,
                         glm::vec2 window, const Button* hovered);
