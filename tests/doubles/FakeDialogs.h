#pragma once

// The native dialogs as a double: every dialog shown is kept, so a test can read them and press
// their buttons, and each show goes into the journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NativeDialogs.h"
#include "tests/doubles/CallJournal.h"

class FakeDialogs final : public NativeDialogs {
public:
    explicit FakeDialogs(CallJournal& journal) : journal_(journal) {}
    void show(Dialog dialog) override {
        journal_.record("dialogs.show " + dialog.title);
        shown.push_back(std::move(dialog));
    }

    // Presses the button labelled `label` of the last dialog shown.
    void press(const std::string& label) {
        ASSERT_FALSE(shown.empty()) << "no dialog to press " << label << " on";
        for (const DialogButton& button : shown.back().buttons) {
            if (button.label == label) return button.action();
        }
        FAIL() << "the dialog \"" << shown.back().title << "\" has no button " << label;
    }
    [[nodiscard]] std::vector<std::string> titles() const {
        std::vector<std::string> result;
        for (const Dialog& dialog : shown) result.push_back(dialog.title);
        return result;
    }

    std::vector<Dialog> shown;

private:
    CallJournal& journal_;
};
