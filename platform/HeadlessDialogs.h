#pragma once

// Native dialogs without a screen: shown dialogs stack up, the most recent on top, until a
// script, a test or the bot answers the top one by pressing one of its buttons or dismissing it.

#include <string_view>
#include <vector>

#include "core/NativeDialogs.h"

class HeadlessDialogs final : public NativeDialogs {
public:
    HeadlessDialogs() = default;
    HeadlessDialogs(const HeadlessDialogs&) = delete;
    HeadlessDialogs& operator=(const HeadlessDialogs&) = delete;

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
