#pragma once

#include <string>

#include "core/ui/Colour.h"
#include "core/ui/Widget.h"

class TextLabel : public Widget {
public:
    std::string text;
    Colour colour = Colour::white();
};
