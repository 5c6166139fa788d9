/*
 * Hit-tests the laid-out dialog buttons; where boxes overlap, the first wins.
 */
#include "platform/ui/DialogLayout.h"

int DialogLayout::buttonAt(glm::vec2 point) const {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].contains(point)) return static_cast<int>(i);
    }
    return -1;
}
