#pragma once

// Draws the widgets of the canvases as laid out, in order: panels, buttons (lit up under the
// pointer), pictures, fill images and labels in their colours. A panel as large as the window is
// a whole screen (the menu, the store): it only tints the scene, which shows through it.

#include <vector>

#include "platform/ui/UiLayout.h"

class Button;
class UiPainter;

void paintCanvases(UiPainter& painter, const std::vector<UiItem>& items, glm::vec2 window,
                   const Button* hovered);
