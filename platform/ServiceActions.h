#pragma once

// The actions of a frame's input that the platform's services carry out, for the window and
// headless runs alike: answering or dismissing the top dialog, ending the shown ad, switching
// the network or an ad network's fill, writing a preference. A refused action changes nothing
// and says why, in the words scenario scripts report.

#include <optional>
#include <string>

#include "core/FrameInput.h"

class AdSandbox;
class AppSystemServices;
class DialogStack;
class PreferenceStore;

class ServiceActions {
public:
    struct Targets {
        DialogStack& dialogs;
        AdSandbox& ads;
        AppSystemServices& system;
        PreferenceStore& prefs;
    };

    explicit ServiceActions(Targets targets) : targets_(targets) {}

    [[nodiscard]] std::optional<std::string> apply(const FrameAction& action);

private:
    Targets targets_;
};
