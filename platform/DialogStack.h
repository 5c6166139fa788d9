#pragma once

// The game's native dialogs as a stack: shown dialogs stack up, the most recent on top, until
// the player in the window, a script, a test or the bot answers the top one by pressing one of
// its buttons or dismissing it. The window draws the top one; nothing here needs a screen.

#include <string_view>
#include <vector>

#include "core/NativeDialogs.h"

class DialogStack final : public NativeDialogs {
public:
    DialogStack() = default;
    DialogStack(const DialogStack&) = delete;
    DialogStack& operator=(const DialogStack&) = delete;

    void show(Dialog dialog) override { open_.push_back(std::move(dialog)); }

    // Bottom to top.
    [[nodiscard]] const std::vector<Dialog>& openDialogs() const { return open_; }
    [[nodiscard]] const Dialog* top() const { return open_.empty() ? nullptr : &open_.back(); }

    // Closes the top dialog, then runs the action of its button labelled `label`; false (and
    // nothing changes) when no dialog is open or the top one has no such button.
    [[nodiscard]] bool press(std::string_view label);
    // Closes the top dialog, then runs its dismiss action if it has one; false when none is open.
    [[nodiscard]] bool dismiss();

private:
    std::vector<Dialog> open_;
};
