#pragma once

// Where the top native dialog's panel, texts and buttons sit in the window, worked out once per
// use so drawing and pressing agree.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/ui/UiLayout.h"

struct DialogLayout {
    PixelBox panel;
    PixelBox title;
    PixelBox message;
    std::vector<PixelBox> buttons;  // one per button of the dialog, in order

    // The index of the button under `point`, or -1.
    [[nodiscard]] int buttonAt(glm::vec2 point) const;
};
