/*
 * Carries out one frame action on one of the four services behind targets_, answering nullopt on
 * success and otherwise a sentence saying what was refused. apply() picks the case by kind and
 * hands the action's words to a helper or straight to the service. Words for ad outcomes,
 * networks, fills and preferences are parsed before the service is called, so a misspelt one is
 * refused without reaching it.
 */
#include "platform/ServiceActions.h"

#include "core/PreferenceFormat.h"
#include "core/PreferenceStore.h"
#include "platform/AppSystemServices.h"
#include "platform/DialogStack.h"
#include "platform/ads/AdSandbox.h"

namespace {

using Problem = std::optional<std::string>;

// Each label brings its own leading space, so the caller appends the result right after a colon:
// buttons OK and Cancel give " [OK] [Cancel]".
std::string labelsOf(const Dialog& dialog) {
    std::string labels;
    for (const DialogButton& button : dialog.buttons) labels += " [" + button.label + "]";
    return labels.empty() ? " none" : labels;
}

Problem answerDialog(DialogStack& dialogs, const std::string& answer) {
    const Dialog* top = dialogs.top();
    if (!top) return "no dialog is open to answer '" + answer + "'";
    // Title and labels are copied before the press, so the refusal text does not depend on what
    // press() does to the stack that top came from.
    const std::string title = top->title;
    const std::string labels = labelsOf(*top);
    if (!dialogs.press(answer)) {
        return "dialog '" + title + "' has no button '" + answer + "'; its buttons:" + labels;
    }
    return std::nullopt;
}

Problem finishAd(AdSandbox& ads, AdOutcome outcome) {
    if (!ads.finishShownAd(outcome)) return "ad-finish: no ad is showing";
    return std::nullopt;
}

Problem setFill(AdSandbox& ads, const std::string& networkWord, const std::string& fillWord) {
    const auto network = parseAdNetwork(networkWord);
    if (!network)
        return "ads takes admob, plexa, facebook, adcolony or chartboost, not '" + networkWord +
               "'";
    const auto fill = parseAdFill(fillWord);
    if (!fill) return "ads " + networkWord + " takes ready or empty, not '" + fillWord + "'";
    ads.setFill(*network, *fill);
    return std::nullopt;
}

Problem writePreference(PreferenceStore& prefs, const std::string& key, const std::string& text) {
    const auto value = parsePreference(text);
    if (!value) return "set-pref takes an int or a float (with a '.'), not '" + text + "'";
    // The parsed type picks the setter. The else branch relies on int and float being the only
    // alternatives, since std::get throws on another.
    if (const auto* integer = std::get_if<std::int32_t>(&*value)) {
        prefs.setInt(key, *integer);
    } else {
        prefs.setFloat(key, std::get<float>(*value));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ServiceActions::apply(const FrameAction& action) {
    using Kind = FrameAction::Kind;
    switch (action.kind) {
        case Kind::AnswerDialog:
            return answerDialog(targets_.dialogs, action.target);
        case Kind::DismissDialog:
            if (!targets_.dialogs.dismiss()) return "no dialog is open to dismiss";
            return std::nullopt;
        case Kind::CloseAd:
            // Closed before its time is up, an ad counts as skipped: a rewarded one pays nothing.
            return finishAd(targets_.ads, AdOutcome::Skipped);
        case Kind::FinishAd: {
            const auto outcome = parseAdOutcome(action.target);
            if (!outcome)
                return "ad-finish takes finished, skipped or failed, not '" + action.target + "'";
            return finishAd(targets_.ads, *outcome);
        }
        case Kind::SetNetwork:
            // Checked first because the comparison below takes every word but "on" as off: "On"
            // would otherwise cut the network.
            if (action.target != "on" && action.target != "off")
                return "network takes on or off, not '" + action.target + "'";
            targets_.system.setNetworkReachable(action.target == "on");
            return std::nullopt;
        case Kind::SetAdFill:
            return setFill(targets_.ads, action.target, action.value);
        case Kind::WritePreference:
            return writePreference(targets_.prefs, action.target, action.value);
        // Listed without a default label, so a compiler that checks enum switches can point out a
        // kind added later.
        case Kind::PressButton:
        case Kind::LoadScene:
            break;
    }
    return "the engine's own action reached the platform";
}
