#pragma once

// A control that calls the operations bound to it, in the order they were bound, when pressed.
// Touches, the scripts, the tests and the autoplay bot all press buttons the same way.

#include <functional>
#include <utility>
#include <vector>

#include "core/ui/Widget.h"

class Button : public Widget {
public:
    using Operation = std::function<void()>;

    // False for a press area laid over widgets of its own (a panel that can be tapped anywhere):
    // it is drawn as nothing itself.
    bool drawn = true;

    void bind(Operation operation) { operations_.push_back(std::move(operation)); }
    void press() const;

private:
    std::vector<Operation> operations_;
};
