#pragma once

// Base of every user-interface element: a rectangle on the canvas it belongs to. Widgets are drawn
// and hit-tested in hierarchy order, so a later sibling covers an earlier one.

#include "core/Component.h"
#include "core/ui/UiRect.h"

class Widget : public Component {
public:
    UiRect rect;
};
