#pragma once

// The platform's native system dialogs: a title, a message, buttons in order (each with an
// action) and an optional dismiss action. show() returns at once; the actions run later, on the
// main loop, when the player answers.

#include <functional>
#include <string>
#include <vector>

struct DialogButton {
    std::string label;
    std::function<void()> action;
};

struct Dialog {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;
    std::function<void()> dismissAction;
};

class NativeDialogs {
public:
    virtual ~NativeDialogs() = default;
    virtual void show(Dialog dialog) = 0;
};
