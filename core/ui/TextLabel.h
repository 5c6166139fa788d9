#pragma once

#include <string>

#include "core/ui/Colour.h"
#include "core/ui/Widget.h"

class TextLabel : public Widget {
public:
    std::string text;
    Colour colour = Colour::white();
    // When set, the text is sized as this one would be: a text typed out letter by letter keeps
    // the size that fits all of it from its first letter on.
    std::string sizedFor;
};
