#pragma once

// Draws the widgets of the canvases as laid out, in order: panels, buttons (lit up under the
// pointer), pictures, fill images and labels in their colours.

#include <vector>

#include "platform/ui/UiLayout.h"

class Button;
class UiPainter;

void paintCanvases(UiPainter& painter, const std::vector<UiItem>& items, const Button* hovered);
