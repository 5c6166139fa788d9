#pragma once

// Doubles of the native dialogs and the system services. Dialogs are
// kept so a test can read them and press their buttons; the network is reachable until a test
// says otherwise.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/NativeDialogs.h"
#include "core/SystemServices.h"
#include "tests/monetisation/CallJournal.h"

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

class FakeSystem final : public SystemServices {
public:
    [[nodiscard]] bool networkReachable() const override { return reachable; }
    void openAddress(const std::string& address) override { opened.push_back(address); }
    void quit() override { ++quits; }
    [[nodiscard]] std::string productName() const override { return "Bullet Guard"; }
    [[nodiscard]] std::string appIdentifier() const override { return "com.example.guard"; }
    void keepScreenAwake() override { ++keepAwakeCalls; }

    bool reachable = true;
    std::vector<std::string> opened;
    int quits = 0;
    int keepAwakeCalls = 0;
};
