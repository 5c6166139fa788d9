#include "platform/DialogStack.h"

#include <algorithm>
#include <functional>

bool DialogStack::press(std::string_view label) {
    if (open_.empty()) return false;
    const auto& buttons = open_.back().buttons;
    const auto button = std::ranges::find(buttons, label, &DialogButton::label);
    if (button == buttons.end()) return false;
    // Closed before the action runs, so a dialog the action shows ends up on top.
    const std::function<void()> action = button->action;
    open_.pop_back();
    if (action) action();
    return true;
}

bool DialogStack::dismiss() {
    if (open_.empty()) return false;
    const std::function<void()> action = std::move(open_.back().dismissAction);
    open_.pop_back();
    if (action) action();
    return true;
}
