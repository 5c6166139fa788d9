#pragma once

// A picture shown by a control; swapping it changes what the control looks like (a sound
// toggle's on and off pictures, say).

#include <string>

#include "core/ui/Widget.h"

class ButtonImage : public Widget {
public:
    std::string picture;

    void swap(std::string newPicture) { picture = std::move(newPicture); }
};
