#pragma once

// A guard figure: each time it is switched on it plays one of its animation states, drawn at
// random (the last of the list only when it is the only one).

#include <string>
#include <vector>

#include "core/Behaviour.h"

class Guards : public Behaviour {
public:
    std::vector<std::string> animations;

    void onEnable() override;
};
